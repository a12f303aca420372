/*
 * Keeps the two picture lists of a tile set, with their roots, and turns them into a control file.
 * Files and folders chosen in the dialogs enter the lists relative to the root, and pictures that
 * are not BMP, or cells of a sheet, are first converted into the set's folder. The Items and
 * Selected of a list run in parallel, and the selection is shared: the user's choice steers moving
 * and removing, while the checks before saving overwrite it to show wrong items. Save runs those
 * checks first, then asks for a path, then writes.
 */
#include "set_editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// The described BMP filter first; the pictures that are converted on the way in after it.
const char* const BmpFilter =
    QT_TRANSLATE_NOOP("qalsets",
                      "Bitmaps (*.bmp)|*.bmp|PNG, JPEG|*.png;*.jpg;*.jpeg|"
                      "Všechny obrázky|*.bmp;*.png;*.jpg;*.jpeg");
// Pairs of description and patterns divided by bars, the form that SetsNameFilters takes apart.
// The types are the same ones that FolderPictures accepts for the web list.
const char* const WebFilter = QT_TRANSLATE_NOOP(
    "qalsets", "Všechny povolené typy|*.gif;*.jpg;*.jpeg|GIF|*.gif|JPG,JPEG|*.jpg;*.jpeg");

// Adds the slash only if the folder lacks one, so roots stored with a slash and folders from a
// dialog without one both work.
QString JoinPath(const QString& folder, const QString& name) {
    return folder.endsWith(QChar('/')) ? folder + name : folder + QChar('/') + name;
}

// Selects exactly the items for which marked is true; returns whether any was.
template <typename Pred>
bool MarkItems(TPictureList& list, Pred marked) {
    // The loop does not stop at the first hit, because every flag has to be rewritten. A check
    // that finds nothing therefore clears the whole selection.
    bool any = false;
    for (qsizetype i = 0; i < list.Items.size(); ++i) {
        list.Selected[i] = marked(list.Items[i]);
        any = any || list.Selected[i];
    }
    return any;
}

}  // namespace

// Keeps both lists equally long, which every loop over them relies on. Old items keep their flags
// and new ones start unselected.
void TPictureList::Append(const QStringList& items) {
    Items.append(items);
    Selected.resize(Items.size(), false);
}

int TPictureList::SelectedCount() const {
    return int(std::count(Selected.begin(), Selected.end(), true));
}

// The program folder serves as the first BMP root and as the first folder of the BMP dialog.
TSetEditor::TSetEditor(TSetsDialogs& dialogs, const QString& programFolder)
    : BmpRoot(programFolder),
      m_dialogs(dialogs),
      m_programFolder(programFolder),
      m_bmpDialogFolder(programFolder) {}

// An empty path is no folder, so a root that was never set counts as missing.
bool TSetEditor::IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

void TSetEditor::AddFiles(TListKind kind) {
    TSetsFileDialog setup;
    // A reference, so the assignments below are remembered in the member for this kind of list.
    QString& folder = kind == TListKind::Bmp ? m_bmpDialogFolder : m_webDialogFolder;
    // A valid root wins over the remembered folder, which therefore sets the start here only while
    // the root is not a folder. ImportSheet uses the remembered BMP folder directly.
    if (IsFolder(Root(kind))) folder = Root(kind);
    setup.StartFolder = folder;
    if (kind == TListKind::Bmp) {
        setup.Title =
            QCoreApplication::translate("qalsets", "Načíst Editorovou podobu dlaždic z...");
        setup.Filter = QCoreApplication::translate("qalsets", BmpFilter);
        setup.Preview = true;
    } else {
        setup.Filter = QCoreApplication::translate("qalsets", WebFilter);
    }
    const QStringList files = m_dialogs.OpenFiles(setup);
    // A cancelled dialog changes neither the list nor the remembered folder.
    if (files.isEmpty()) return;
    folder = QFileInfo(files.front()).absolutePath();  // the dialog opens there next time
    if (kind == TListKind::Bmp) {
        std::vector<TImportSource> sources;
        // Without a sheet the source is one whole picture.
        for (const QString& file : files) sources.push_back({file, std::nullopt});
        // ImportPictures appends to the BMP list itself, hence the return without the code below.
        ImportPictures(sources);
        return;
    }
    QStringList items;
    for (const QString& file : files) AddFileToList(items, file, Root(kind));
    List(kind).Append(items);
}

// Returns bare names from this one folder, without its subfolders, sorted without regard to case.
QStringList TSetEditor::FolderPictures(const QString& folder, TListKind kind) {
    QDir dir(folder);
    // Hidden and system files are asked for explicitly, as QDir leaves them out otherwise.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QFileInfo& entry : entries) {
        // Comparing in upper case accepts "b.JPG" and "b.jpg" alike, while the name returned keeps
        // its own spelling.
        const QString upper = entry.fileName().toUpper();
        const bool wanted = kind == TListKind::Bmp ? upper.endsWith(QStringLiteral(".BMP"))
                                                   : upper.endsWith(QStringLiteral(".GIF")) ||
                                                         upper.endsWith(QStringLiteral(".JPG")) ||
                                                         upper.endsWith(QStringLiteral(".JPEG"));
        if (wanted) names.append(entry.fileName());
    }
    return names;
}

void TSetEditor::AddFolder(TListKind kind) {
    const QString root = Root(kind);
    // The mask only controls what the folder window shows. FolderPictures selects again by kind,
    // so "*.*" does not bring a text file into the web list.
    const QString mask = kind == TListKind::Bmp ? QStringLiteral("*.bmp") : QStringLiteral("*.*");
    const std::optional<QString> folder =
        m_dialogs.ChooseFolder(IsFolder(root) ? root : QString(), mask);
    if (!folder) return;
    QStringList items;
    // For the BMP list only files that already end in .bmp are taken; nothing is converted on this
    // path.
    for (const QString& name : FolderPictures(*folder, kind))
        AddFileToList(items, JoinPath(*folder, name), root);
    List(kind).Append(items);
}

void TSetEditor::RemoveSelected(TListKind kind) {
    TPictureList& list = List(kind);
    // With nothing selected the user is not asked at all.
    if (list.SelectedCount() == 0) return;
    if (!m_dialogs.Message(
            TSetsMessage::Confirmation,
            QCoreApplication::translate("qalsets", "Opravdu odstranit označené obrázky?"), true))
        return;
    // The list is rebuilt from the unselected items in their old order. Append gives them fresh
    // flags, so nothing is selected afterwards.
    TPictureList kept;
    for (qsizetype i = 0; i < list.Items.size(); ++i)
        if (!list.Selected[i]) kept.Append({list.Items[i]});
    list = kept;
}

// Moves the only selected item by swapping it with the one step rows away. With a step of 1 or -1
// that is its neighbour, so the other rows keep their order.
void TSetEditor::Move(TListKind kind, int step) {
    TPictureList& list = List(kind);
    if (list.SelectedCount() != 1) {
        m_dialogs.Message(
            TSetsMessage::Information,
            QCoreApplication::translate("qalsets", "Přesouvat lze pouze jeden soubor."));
        return;
    }
    // Exactly one flag is set at this point, so the search cannot fail.
    const qsizetype from = list.Selected.indexOf(true);
    const qsizetype to = from + step;
    // swapItemsAt needs valid indexes, so the target is checked first. In a list of three, row 2
    // with step 1 gives 3 and is refused.
    if (to < 0 || to >= list.Items.size()) {
        m_dialogs.Message(TSetsMessage::Information,
                          QCoreApplication::translate(
                              "qalsets", "To mě chceš vyšoupnout ven z obrazovky nebo co?"));
        m_dialogs.Beep();
        return;
    }
    list.Items.swapItemsAt(from, to);
    // The flags are swapped like the items, so the moved item stays selected and can be moved
    // again at once.
    list.Selected.swapItemsAt(from, to);
}

void TSetEditor::ChooseRoot(TListKind kind) {
    // The window opens at the program folder, whatever the current root is.
    const std::optional<QString> folder =
        m_dialogs.ChooseFolder(m_programFolder, QStringLiteral("*.*"));
    if (!folder) return;
    // Roots chosen here always end with a slash, and folder windows may return a path without one.
    const QString root = folder->endsWith(QChar('/')) ? *folder : *folder + QChar('/');
    (kind == TListKind::Bmp ? BmpRoot : WebRoot) = root;
}

// Asks for each root that is not an existing folder, BMP first. Cancelling leaves the root as it
// was, so the next call asks again.
void TSetEditor::Activate() {
    if (!IsFolder(BmpRoot)) {
        m_dialogs.Message(TSetsMessage::Information,
                          QCoreApplication::translate("qalsets", "Určete kořen BMP souborů"));
        ChooseRoot(TListKind::Bmp);
    }
    if (!IsFolder(WebRoot)) {
        m_dialogs.Message(TSetsMessage::Information,
                          QCoreApplication::translate("qalsets", "Určete kořen WEBových souborů"));
        ChooseRoot(TListKind::Web);
    }
}

// The order of the values has to match the fields of TTileSetContent, where the BMP items come
// before the web items.
TTileSetContent TSetEditor::Content() const {
    return {Author, SetName, Start, Bmp.Items, Web.Items};
}

// The folder depends on the set's name at the moment of the call: with the root Tiles, "Lesní
// cesta" gives Tiles/Lesni_cesta.
QString TSetEditor::SetFolder() const { return JoinPath(BmpRoot, SetFolderName(SetName)); }

// Works in stages: collect the files, append them to the list, check if asked to, and only then
// write. The result holds just the converted files, so an import of plain BMP files succeeds with
// an empty list, while no value means failure.
std::optional<QStringList> TSetEditor::ImportPictures(const std::vector<TImportSource>& sources,
                                                      bool checkSave) {
    const bool converts = std::any_of(sources.begin(), sources.end(), [](const TImportSource& s) {
        return s.Sheet || !IsBmpFile(s.Picture);
    });
    // Only conversion needs the root, as its output goes into a folder below it. Plain BMP files
    // can be added without one.
    if (converts && !IsFolder(BmpRoot)) {
        m_dialogs.Message(TSetsMessage::Error,
                          QCoreApplication::translate(
                              "qalsets", "Převedené dlaždice se ukládají do složky sady v kořeni "
                                         "BMP souborů - nejprve určete kořen BMP souborů!"));
        return std::nullopt;
    }
    TTileImport import(SetFolder(), Background);
    QStringList files;  // every item's file, in order
    QString error;
    for (const TImportSource& source : sources) {
        // A BMP file is listed where it lies and is not copied.
        if (!source.Sheet && IsBmpFile(source.Picture)) {
            files << source.Picture;
            continue;
        }
        // Remembers how many targets there were, because a single source can add several: a sheet
        // of six cells adds six.
        const qsizetype before = import.Targets().size();
        if (source.Sheet ? !import.AddSheet(*source.Sheet, &error)
                         : !import.AddPicture(source.Picture, &error)) {
            m_dialogs.Message(TSetsMessage::Error, error);
            // The list has not been touched yet, so leaving here needs no undoing.
            return std::nullopt;
        }
        // Takes only the targets this source has added, which keeps the files in the order of the
        // sources even when BMP files stand between them.
        files << import.Targets().mid(before);
    }
    QStringList items;
    for (const QString& file : files) AddFileToList(items, file, BmpRoot);
    // A copy of items and selection, for going back if writing fails.
    const TPictureList before = Bmp;
    Bmp.Append(items);
    // A failed check leaves the list as it is, its wrong items marked; nothing was written.
    if (checkSave && !SaveChecks()) return std::nullopt;
    if (!import.Write(&error)) {
        m_dialogs.Message(TSetsMessage::Error, error);
        // Without this the list would name files that could not be written.
        Bmp = before;
        return std::nullopt;
    }
    return import.Targets();
}

void TSetEditor::ImportSheet() {
    const std::optional<TSheetImportChoice> choice =
        m_dialogs.ChooseSheet(m_bmpDialogFolder, Background);
    if (!choice) return;
    // The chosen colour is kept and offered again by the next sheet dialog; later picture
    // conversions use it too.
    Background = choice->Background;
    m_bmpDialogFolder = QFileInfo(choice->Import.Sheet).absolutePath();
    // The sheet is set in this source, so it is cut into cells and the path beside it is not used
    // as a picture.
    ImportPictures({{choice->Import.Sheet, choice->Import}});
}

bool TSetEditor::Save() {
    // All checks come before the file dialog, so the user is not asked for a path that could not
    // be used.
    if (!SaveChecks()) return false;
    TSetsFileDialog setup;
    setup.DefaultExtension = QStringLiteral("txt");
    setup.Filter = QCoreApplication::translate("qalsets", "Řídící soubor sady pro QAL|*.txt");
    // While the root is not a folder, the dialog is left to choose its own start.
    if (IsFolder(BmpRoot)) setup.StartFolder = BmpRoot;
    const std::optional<QString> path = m_dialogs.SaveFile(setup);
    // Cancelling is no error, so no message appears.
    if (!path) return false;
    QString error;
    if (!WriteTileSetFile(*path, TileSetControlText(Content()), &error)) {
        m_dialogs.Message(
            TSetsMessage::Error,
            QCoreApplication::translate("qalsets", "Sadu nelze uložit do souboru \"%1\": %2")
                .arg(*path, error));
        return false;
    }
    return true;
}

// Returns at the first check that fails, after telling the user. Checks on the items change the
// selection even if they pass, so after a full success no row is selected.
bool TSetEditor::SaveChecks() {
    if (Bmp.Items.isEmpty()) {
        m_dialogs.Message(TSetsMessage::Error,
                          QCoreApplication::translate(
                              "qalsets", "Není co ukládat - nepřidali jste žádné BMP soubory!"));
        return false;
    }
    // No web files at all is accepted silently. With two BMP files and one web file the user
    // decides, and a no ends the save.
    if (!Web.Items.isEmpty() && Web.Items.size() < Bmp.Items.size() &&
        !m_dialogs.Message(
            TSetsMessage::Warning,
            QCoreApplication::translate("qalsets",
                                        "POZOR! K daným BMP souborům se snažíte přiřadit "
                                        "neodpovídající počet WEBových souborů! To zřejmě není "
                                        "správné! Opravdu chcete sadu uložit???"),
            true))
        return false;
    // The opposite case, such as one BMP file and two web files. The message is shown only if the
    // counts differ, since && stops before it otherwise.
    if (Web.Items.size() > Bmp.Items.size() &&
        !m_dialogs.Message(
            TSetsMessage::Warning,
            QCoreApplication::translate("qalsets",
                                        "POZOR! K daným BMP souborům se snažíte přiřadit více "
                                        "WEBových souborů, než je zapotřebí! To zřejmě není "
                                        "správné! Opravdu chcete sadu uložit???"),
            true))
        return false;
    // Both lists are marked before the message so that it names every wrong item at once.
    const bool uncutBmp = MarkItems(Bmp, IsUncutItem);
    // Stored in its own variable, because joining both calls with || would skip this list once the
    // first had a hit.
    const bool uncutWeb = MarkItems(Web, IsUncutItem);
    if (uncutBmp || uncutWeb) {
        m_dialogs.Message(
            TSetsMessage::Error,
            QCoreApplication::translate("qalsets",
                                        "Označené soubory v seznamech jsou CHYBNĚ umístěné - "
                                        "odstraňte je ze seznamu, zkopírujte je na správné "
                                        "místo a přidejte je znovu!"));
        return false;
    }
    // A line break in the author, the set name or a picture's file name would write lines of
    // its own into the control file (a tile line of any number, pointing anywhere).
    const std::pair<const QString*, const char*> fields[] = {
        {&Author, QT_TRANSLATE_NOOP("TSetEditor", "Jméno autora")},
        {&SetName, QT_TRANSLATE_NOOP("TSetEditor", "Název sady")}};
    // The author is tested before the set name, and the first one with a control character ends
    // the check.
    for (const auto& [text, label] : fields) {
        if (!HasControlCharacter(*text)) continue;
        m_dialogs.Message(TSetsMessage::Error,
                          QCoreApplication::translate(
                              "TSetEditor",
                              "%1 obsahuje řídicí znak (například konec řádku), který řídící "
                              "soubor sady neumí zapsat: \"%2\" - opravte jej!")
                              .arg(QCoreApplication::translate("TSetEditor", label),
                                   ShowControlCharacters(*text)));
        return false;
    }
    // From here on the selection means control characters; the marks of the previous check are
    // overwritten.
    const bool controlBmp = MarkItems(Bmp, HasControlCharacter);
    const bool controlWeb = MarkItems(Web, HasControlCharacter);
    if (controlBmp || controlWeb) {
        QString named;
        // Reads back the flags just set, so the message names the same items that are selected in
        // the lists, with BMP items first.
        for (const TPictureList* list : {&Bmp, &Web})
            for (qsizetype i = 0; i < list->Items.size(); ++i)
                if (list->Selected[i]) named += QChar('\r') + ShowControlCharacters(list->Items[i]);
        m_dialogs.Message(TSetsMessage::Error,
                          QCoreApplication::translate(
                              "TSetEditor",
                              "Názvy označených souborů obsahují řídicí znaky (například konec "
                              "řádku), které by v řídícím souboru sady založily další řádky - "
                              "přejmenujte je a přidejte je znovu!") +
                              named);
        return false;
    }
    // A name with characters the control file cannot hold would name a file that is not there.
    const auto unwritable = [](const QString& item) { return !HasCp1250Form(item); };
    // Both lists are marked before the message here too, so one message covers them.
    const bool badBmp = MarkItems(Bmp, unwritable);
    const bool badWeb = MarkItems(Web, unwritable);
    if (badBmp || badWeb) {
        m_dialogs.Message(
            TSetsMessage::Error,
            QCoreApplication::translate("qalsets",
                                        "Názvy označených souborů obsahují znaky, které řídící "
                                        "soubor sady neumí zapsat - přejmenujte je a přidejte "
                                        "je znovu!"));
        return false;
    }
    // The first tile has the number Start itself, hence the minus 1: 100 items from 500 end at
    // 599. A last number equal to MaxTileNumber is still accepted.
    const qsizetype last = Start + Bmp.Items.size() - 1;
    if (last > MaxTileNumber) {
        m_dialogs.Message(
            TSetsMessage::Error,
            QCoreApplication::translate("qalsets",
                                        "Dlaždice by dostaly čísla až do %1, editor ale zná jen "
                                        "čísla do %2 - snižte číslo, od kterého se čísluje, "
                                        "nebo sadu rozdělte!")
                .arg(last)
                .arg(MaxTileNumber));
        return false;
    }
    return true;
}
