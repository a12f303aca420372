#include "prefab_commands.h"

#include "cp1250.h"
#include "file_io.h"
#include "prefab_file.h"
#include "user_text.h"

namespace PrefabTexts {
const char* const NoAreaToCopy =
    "Nejprve pomocí tažení myši označte obdélnou oblast, kterou chcete kopírovat.";
const char* const EmptyClipboard =
    "Zatím nemáte ve schránce žádnou kopírovanou oblast.\rNejprve vyznačte oblast pomocí tažení "
    "Levým Tlačítkem Myši.\rPoté klikněte na \"Kopíruj\" (Ctrl+C). \rTeprve poté lze "
    "připravenou oblast vkládat.";
const char* const NoAreaToExtract =
    "Nejprve vyznačte obdélnou oblast pomocí tažení Levým tlačítkem (není nutno držet "
    "CTRL)\rPoté klikněte na toto tlačítko znovu.\rChcete obdržet komplexní nápovědu k tvorbě "
    "prefabrikátů?\rANO/YES = Zobrazení komplexní nápovědy.\rNE/NO = Pokračování v práci.";
const char* const ExtractHelp[3] = {
    "Prefabrikát je obdélný kus mapy (patra), složený z různých dlaždic.\rTypickým příkladem "
    "může být kruhová místnost, jejíž jednotlivá \"políčka\"\rjsou vyplněna částmi zaoblených "
    "zdí.\rPrefabrikáty pracují tak, že je JEDENKRÁT ručně vymodelujete,\rpoté je VYEXTRAHUJETE "
    "a ULOŽÍTE (do souboru). Od té chvíle je \rmůžete KDYKOLIV a OPAKOVANĚ vkládat do "
    "kterékoliv ze svých map\rpomocí jednoho kliknutí nebo \"tažení\" myší.\rPro pokračování "
    "stiskněte OK.",
    "Prvním krokem je VYMODELOVÁNÍ prototypu prefabrikátu.\rDůležité je vědět, že prefabrikát "
    "může být (pokud budete chtít)\r\"pružný\" (oficiálně DYNAMICKÝ), což znamená, že kromě "
    "jeho rohových částí \rse dokáže \"roztáhnout\" na větší oblast.\rJestliže chcete vytvořit "
    "DYNAMICKÝ prefabrikát, vymodelujte jej v jeho nejmenší možné podobě.\rPro pokračování "
    "stiskněte OK.",
    "Po vymodelování se přepněte do nástroje pro OBLASTI a pomocí tažení myší (se stisknutým "
    "levým tlačítkem) označte celý prototyp jako oblast (zvýrazní se červeně). \rPoté lze "
    "přistoupit k EXTRAHOVÁNÍ, které zahájíte kliknutím na tlačítko \"Extrahuj "
    "prefabrikát\".\rProtože Extrahování je samo o sobě \"složitější\" (je tvořeno několika "
    "kliknutími),\rtato nápověda nyní skončí. \rPro ukončení stiskněte OK."};
const char* const NoHotspot =
    "Nejprve do vyznačené oblasti klikněte Levým tlačítkem na čtverec,\rKterý má být "
    "\"Horkým bodem\" (hotspot).\rTeprve poté znovu klikněte na tlačítko \"Extrahovat "
    "prefabrikát\".\rChcete nejdříve obdržet komplexní nápovědu k tomuto kroku?\rANO/YES = "
    "Zobrazení komplexní nápovědy.\rNE/NO = Pokračování v práci.";
const char* const HotspotHelp =
    "Nyní již máte označený prefabrikát. (Gratuluji...)\r\"Hotspot\" (Horký bod) prefabrikátu "
    "je libovolný bod uvnitř prefabrikátu,\rza který prefabrikát \"držíte\" při jeho vkládání "
    "do mapy.\raž budete v budoucnu prefabrikát vkládat do mapy, bude se hotspot držet kurzoru "
    "myši a zbytek prefabrikátu jej bude \"následovat\". Kupříkladu u kruhové místnosti je "
    "rozumné za hotspot vybrat její střed (to lze ostatně doporučit u všech prefabrikátů)\rNyní "
    "tedy musíte jednou kliknout kamkoliv do plochy prefabrikátu.\rDané místo se barevně "
    "zvýrazní (pozor - na bílém podkladu nemusí být zvýraznění patrné), tím určíte hotspot. "
    "Poté znovu klikněte na tlačítko \"Extrahovat prefabrikát\".\rPro ukončení stiskněte OK.";
const char* const NameCaption = "Název prefabrikátu: ";
const char* const NamePrompt = "Zadejte (neprázdný) název prefabrikátu:";
const char* const EmptyName = "Název nesmí být prázdný - ukládání zrušeno.";
const char* const AuthorCaption = "Jméno autora prefabrikátu: ";
const char* const AuthorPrompt = "Zadejte své jméno (může být prázdné):";
const char* const SaveTitle = "Uložit Prefabrikát do souboru...";
const char* const SaveFilter = "QAL Soubor s Prefabrikátem|*.apf";
const char* const Saved = "Úspěšně uloženo.";
const char* const SaveCancelled = "Ukládání zrušeno.";
const char* const SaveFailed = "Prefabrikát se nepodařilo uložit do souboru ";
}  // namespace PrefabTexts

void ReportNoAreaToCopy(UserDialogs& dialogs, bool expert) {
    if (!expert) dialogs.Info(PrefabTexts::NoAreaToCopy);
    dialogs.Beep();
}

void ReportEmptyClipboard(UserDialogs& dialogs, bool expert) {
    if (!expert) dialogs.Info(PrefabTexts::EmptyClipboard);
    dialogs.Beep();
}

namespace {
bool AskYes(UserDialogs& dialogs, const char* text) {
    return dialogs.Message(TDlgKind::Confirmation, text, TDlgButtons::YesNo) == TDlgResult::Yes;
}
}  // namespace

void ReportNoAreaToExtract(UserDialogs& dialogs, bool expert) {
    dialogs.Beep();
    if (expert || !AskYes(dialogs, PrefabTexts::NoAreaToExtract)) return;
    for (const char* text : PrefabTexts::ExtractHelp) dialogs.Info(text);
}

void ReportNoHotspot(UserDialogs& dialogs, bool expert) {
    dialogs.Beep();
    if (!expert && AskYes(dialogs, PrefabTexts::NoHotspot)) dialogs.Info(PrefabTexts::HotspotHelp);
}

namespace {

void NameAndSave(TPrefab& prefab, const std::string& mapAuthor, UserDialogs& dialogs,
                 const std::filesystem::path& folder) {
    const std::string offered =
        "Prefabrikát " + std::to_string(prefab.Width()) + " x " + std::to_string(prefab.Height());
    const std::optional<std::string> name =
        dialogs.InputBox(PrefabTexts::NameCaption, PrefabTexts::NamePrompt, offered);
    if (!name || name->empty()) {
        dialogs.Error(PrefabTexts::EmptyName);
        return;
    }
    prefab.PrefabName = CutTo(UserTextToModel(*name, dialogs), MaxNameLength);
    const std::string authorOffered = Cp1250ToUtf8(mapAuthor);
    const std::optional<std::string> author =
        dialogs.InputBox(PrefabTexts::AuthorCaption, PrefabTexts::AuthorPrompt, authorOffered);
    prefab.PrefabAuthor = CutTo(
        author ? UserTextToModel(*author, dialogs) : Utf8ToCp1250(authorOffered), MaxNameLength);
    TFileDialogSetup setup;
    setup.Title = PrefabTexts::SaveTitle;
    setup.Filter = PrefabTexts::SaveFilter;
    setup.DefaultExtension = "apf";
    setup.StartFolder = folder.string();
    // One click in the dialog must not replace another prefab unasked.
    setup.AskOverwrite = true;
    const std::optional<std::string> file = dialogs.SaveFile(setup);
    if (!file) {
        dialogs.Info(PrefabTexts::SaveCancelled);
        return;
    }
    try {
        WritePrefabFile(prefab, *file);
    } catch (const TFileError& e) {
        dialogs.Error(FailureText(PrefabTexts::SaveFailed + ("\"" + *file + "\"."), e));
        return;
    }
    dialogs.Info(PrefabTexts::Saved);
}

}  // namespace

void SaveExtractedPrefab(TPrefab& prefab, const std::string& mapAuthor, UserDialogs& dialogs,
                         const std::filesystem::path& prefabsFolder, TPrefabs& library) {
    NameAndSave(prefab, mapAuthor, dialogs, prefabsFolder);
    library.clear();
    LoadKnownPrefabs(prefabsFolder, library);
}
