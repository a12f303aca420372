/*
 * Runs the dialogues around copying, pasting and extracting prefabs. The Report functions tell the
 * user which step is still missing, and expert mode reduces them to the beep. SaveExtractedPrefab
 * passes a finished extraction to NameAndSave, which asks for name, author and file in turn and
 * then writes, and afterwards it reads the library again from the folder. Texts typed by the user
 * arrive as UTF-8 and are converted to cp1250 before they enter the prefab, while texts of the
 * model take the opposite way before they are shown.
 */
#include "prefab_commands.h"

#include "cp1250.h"
#include "file_io.h"
#include "prefab_file.h"
#include "user_text.h"
#include "ui_text.h"

namespace PrefabTexts {
// These constants hold the Czech source texts, not the translated ones. Each has to go through
// UiTr with the same "Prefabs" context it is marked with here, at the moment it is shown.
const char* const NoAreaToCopy = UI_TR_NOOP(
    "Prefabs", "Nejprve pomocí tažení myši označte obdélnou oblast, kterou chcete kopírovat.");
const char* const EmptyClipboard = UI_TR_NOOP(
    "Prefabs",
    "Zatím nemáte ve schránce žádnou kopírovanou oblast.\rNejprve vyznačte oblast pomocí tažení "
    "Levým Tlačítkem Myši.\rPoté klikněte na \"Kopíruj\" (Ctrl+C). \rTeprve poté lze "
    "připravenou oblast vkládat.");
const char* const NoAreaToExtract = UI_TR_NOOP(
    "Prefabs",
    "Nejprve vyznačte obdélnou oblast pomocí tažení Levým tlačítkem (není nutno držet "
    "CTRL)\rPoté klikněte na toto tlačítko znovu.\rChcete obdržet komplexní nápovědu k tvorbě "
    "prefabrikátů?\rANO/YES = Zobrazení komplexní nápovědy.\rNE/NO = Pokračování v práci.");
// The pages are shown one after another in array order, each in its own message. The first two end
// by asking for OK to continue and the last by asking for OK to finish, so a page added or moved
// needs its closing sentence adjusted, and the size here and in the header must agree.
const char* const ExtractHelp[3] = {
    UI_TR_NOOP(
        "Prefabs",
        "Prefabrikát je obdélný kus mapy (patra), složený z různých dlaždic.\rTypickým příkladem "
        "může být kruhová místnost, jejíž jednotlivá \"políčka\"\rjsou vyplněna částmi zaoblených "
        "zdí.\rPrefabrikáty pracují tak, že je JEDENKRÁT ručně vymodelujete,\rpoté je "
        "VYEXTRAHUJETE "
        "a ULOŽÍTE (do souboru). Od té chvíle je \rmůžete KDYKOLIV a OPAKOVANĚ vkládat do "
        "kterékoliv ze svých map\rpomocí jednoho kliknutí nebo \"tažení\" myší.\rPro pokračování "
        "stiskněte OK."),
    UI_TR_NOOP(
        "Prefabs",
        "Prvním krokem je VYMODELOVÁNÍ prototypu prefabrikátu.\rDůležité je vědět, že prefabrikát "
        "může být (pokud budete chtít)\r\"pružný\" (oficiálně DYNAMICKÝ), což znamená, že kromě "
        "jeho rohových částí \rse dokáže \"roztáhnout\" na větší oblast.\rJestliže chcete vytvořit "
        "DYNAMICKÝ prefabrikát, vymodelujte jej v jeho nejmenší možné podobě.\rPro pokračování "
        "stiskněte OK."),
    UI_TR_NOOP(
        "Prefabs",
        "Po vymodelování se přepněte do nástroje pro OBLASTI a pomocí tažení myší (se stisknutým "
        "levým tlačítkem) označte celý prototyp jako oblast (zvýrazní se červeně). \rPoté lze "
        "přistoupit k EXTRAHOVÁNÍ, které zahájíte kliknutím na tlačítko \"Extrahuj "
        "prefabrikát\".\rProtože Extrahování je samo o sobě \"složitější\" (je tvořeno několika "
        "kliknutími),\rtato nápověda nyní skončí. \rPro ukončení stiskněte OK.")};
const char* const NoHotspot = UI_TR_NOOP(
    "Prefabs",
    "Nejprve do vyznačené oblasti klikněte Levým tlačítkem na čtverec,\rKterý má být "
    "\"Horkým bodem\" (hotspot).\rTeprve poté znovu klikněte na tlačítko \"Extrahovat "
    "prefabrikát\".\rChcete nejdříve obdržet komplexní nápovědu k tomuto kroku?\rANO/YES = "
    "Zobrazení komplexní nápovědy.\rNE/NO = Pokračování v práci.");
const char* const HotspotHelp = UI_TR_NOOP(
    "Prefabs",
    "Nyní již máte označený prefabrikát. (Gratuluji...)\r\"Hotspot\" (Horký bod) prefabrikátu "
    "je libovolný bod uvnitř prefabrikátu,\rza který prefabrikát \"držíte\" při jeho vkládání "
    "do mapy.\raž budete v budoucnu prefabrikát vkládat do mapy, bude se hotspot držet kurzoru "
    "myši a zbytek prefabrikátu jej bude \"následovat\". Kupříkladu u kruhové místnosti je "
    "rozumné za hotspot vybrat její střed (to lze ostatně doporučit u všech prefabrikátů)\rNyní "
    "tedy musíte jednou kliknout kamkoliv do plochy prefabrikátu.\rDané místo se barevně "
    "zvýrazní (pozor - na bílém podkladu nemusí být zvýraznění patrné), tím určíte hotspot. "
    "Poté znovu klikněte na tlačítko \"Extrahovat prefabrikát\".\rPro ukončení stiskněte OK.");
const char* const NameCaption = UI_TR_NOOP("Prefabs", "Název prefabrikátu: ");
const char* const NamePrompt = UI_TR_NOOP("Prefabs", "Zadejte (neprázdný) název prefabrikátu:");
const char* const EmptyName = UI_TR_NOOP("Prefabs", "Název nesmí být prázdný - ukládání zrušeno.");
const char* const AuthorCaption = UI_TR_NOOP("Prefabs", "Jméno autora prefabrikátu: ");
const char* const AuthorPrompt = UI_TR_NOOP("Prefabs", "Zadejte své jméno (může být prázdné):");
const char* const SaveTitle = UI_TR_NOOP("Prefabs", "Uložit Prefabrikát do souboru...");
const char* const SaveFilter = UI_TR_NOOP("Prefabs", "QAL Soubor s Prefabrikátem|*.apf");
const char* const Saved = UI_TR_NOOP("Prefabs", "Úspěšně uloženo.");
const char* const SaveCancelled = UI_TR_NOOP("Prefabs", "Ukládání zrušeno.");
const char* const SaveFailed = UI_TR_NOOP("Prefabs", "Prefabrikát se nepodařilo uložit do souboru ");
}  // namespace PrefabTexts

void ReportNoAreaToCopy(UserDialogs& dialogs, bool expert) {
    if (!expert) dialogs.Info(UiTr("Prefabs", PrefabTexts::NoAreaToCopy));
    dialogs.Beep();
}

void ReportEmptyClipboard(UserDialogs& dialogs, bool expert) {
    if (!expert) dialogs.Info(UiTr("Prefabs", PrefabTexts::EmptyClipboard));
    dialogs.Beep();
}

namespace {
// Takes the source text and translates it itself, so callers must not pass a text that has already
// been through UiTr. Any result other than Yes counts as a refusal.
bool AskYes(UserDialogs& dialogs, const char* text) {
    return dialogs.Message(TDlgKind::Confirmation, UiTr("Prefabs", text), TDlgButtons::YesNo) ==
           TDlgResult::Yes;
}
}  // namespace

void ReportNoAreaToExtract(UserDialogs& dialogs, bool expert) {
    dialogs.Beep();
    // The expert test comes first, so an expert never sees the question: the short circuit skips
    // the call that would open it.
    if (expert || !AskYes(dialogs, PrefabTexts::NoAreaToExtract)) return;
    for (const char* text : PrefabTexts::ExtractHelp) dialogs.Info(UiTr("Prefabs", text));
}

void ReportNoHotspot(UserDialogs& dialogs, bool expert) {
    dialogs.Beep();
    if (!expert && AskYes(dialogs, PrefabTexts::NoHotspot))
        dialogs.Info(UiTr("Prefabs", PrefabTexts::HotspotHelp));
}

namespace {

// Returns nothing, so the caller cannot tell a saved prefab from an abandoned one; the user learns
// the outcome from the message that ends each path. Name and author are put into prefab before the
// file is chosen, and they stay there even if the saving is then cancelled or fails.
void NameAndSave(TPrefab& prefab, const std::string& mapAuthor, UserDialogs& dialogs,
                 const std::filesystem::path& folder) {
    // Width comes first, then height: a prefab of 5 columns and 3 rows is offered as "Prefabrikát
    // 5 x 3" when the text is not translated.
    const std::string offered =
        UiFormat(UiTr("Prefabs", "Prefabrikát %1 x %2"),
                 {std::to_string(prefab.Width()), std::to_string(prefab.Height())});
    const std::optional<std::string> name =
        dialogs.InputBox(UiTr("Prefabs", PrefabTexts::NameCaption),
                         UiTr("Prefabs", PrefabTexts::NamePrompt), offered);
    // A cancelled box and an empty name end the same way, before prefab has been changed.
    if (!name || name->empty()) {
        dialogs.Error(UiTr("Prefabs", PrefabTexts::EmptyName));
        return;
    }
    // Converted first and cut second: cp1250 uses one byte for a character, so the cut cannot
    // split one, as it could in UTF-8.
    prefab.PrefabName = CutTo(UserTextToModel(*name, dialogs), MaxNameLength);
    const std::string authorOffered = Cp1250ToUtf8(mapAuthor);
    const std::optional<std::string> author =
        dialogs.InputBox(UiTr("Prefabs", PrefabTexts::AuthorCaption),
                         UiTr("Prefabs", PrefabTexts::AuthorPrompt), authorOffered);
    // Unlike the name, the author may be empty, and cancelling this box does not stop the saving:
    // the offered map author is then used, converted back to cp1250. An emptied box that is
    // confirmed gives an empty author instead.
    prefab.PrefabAuthor = CutTo(
        author ? UserTextToModel(*author, dialogs) : Utf8ToCp1250(authorOffered), MaxNameLength);
    TFileDialogSetup setup;
    setup.Title = UiTr("Prefabs", PrefabTexts::SaveTitle);
    setup.Filter = UiTr("Prefabs", PrefabTexts::SaveFilter);
    setup.DefaultExtension = "apf";
    setup.StartFolder = folder.string();
    // One click in the dialog must not replace another prefab unasked.
    setup.AskOverwrite = true;
    const std::optional<std::string> file = dialogs.SaveFile(setup);
    if (!file) {
        dialogs.Info(UiTr("Prefabs", PrefabTexts::SaveCancelled));
        return;
    }
    // A TFileError becomes a message that names the file, and the function returns normally, so
    // the caller still goes on to read the library again.
    try {
        WritePrefabFile(prefab, *file);
    } catch (const TFileError& e) {
        dialogs.Error(
            FailureText(UiTr("Prefabs", PrefabTexts::SaveFailed) + ("\"" + *file + "\"."), e));
        return;
    }
    dialogs.Info(UiTr("Prefabs", PrefabTexts::Saved));
}

}  // namespace

void SaveExtractedPrefab(TPrefab& prefab, const std::string& mapAuthor, UserDialogs& dialogs,
                         const std::filesystem::path& prefabsFolder, TPrefabs& library) {
    NameAndSave(prefab, mapAuthor, dialogs, prefabsFolder);
    // Emptied before loading, so nothing read earlier can remain, and done whatever NameAndSave's
    // outcome was, since it reports none. References and pointers to elements of library are
    // invalid from here on.
    library.clear();
    LoadKnownPrefabs(prefabsFolder, library);
}
