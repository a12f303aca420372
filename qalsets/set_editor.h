#pragma once
// What the tile-set editor's window does, without widgets: the two picture lists with their
// selections, the roots, the list buttons, the root checks at activation and saving. The window
// copies its fields into this object before a command and shows the result after it.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include "sets_dialogs.h"
#include "tile_set_file.h"

struct TPictureList {
    QStringList Items;
    QList<bool> Selected;  // one flag per item

    void Append(const QStringList& items);
    int SelectedCount() const;
};

enum class TListKind { Bmp, Web };

class TSetEditor {
  public:
    static constexpr int MinStart = 500;
    static constexpr int MaxStart = 60000;
    static constexpr int StartStep = 100;

    // programFolder ends with a separator; it is the first BMP root and BMP dialog folder.
    TSetEditor(TSetsDialogs& dialogs, const QString& programFolder);

    QString Author = QCoreApplication::translate("qalsets", "( - Zadejte své jméno - )");
    QString SetName = QCoreApplication::translate("qalsets", "( - Zadejte název sady - )");
    int Start = MinStart;
    QString BmpRoot;
    QString WebRoot = QCoreApplication::translate("qalsets", "( - zadejte základ webové cesty - )");
    TPictureList Bmp;
    TPictureList Web;
    // Shows through the transparent parts of imported PNG pictures: black, the editor's colour
    // for "nothing".
    QColor Background = Qt::black;

    TPictureList& List(TListKind kind) { return kind == TListKind::Bmp ? Bmp : Web; }

    // "+ Soubor": files from the file dialog, in its order. PNG and JPEG pictures chosen for the
    // BMP list are converted into tiles of the set's folder first (see ImportPictures).
    void AddFiles(TListKind kind);
    // "Importovat arch dlaždic...": the cells of a tile sheet converted and appended.
    void ImportSheet();
    // Appends pictures to the BMP list in their order: BMP files as they are, other pictures
    // converted into 40 x 40 BMPs in SetFolder(), sheets cut into cells. Nothing is written or
    // added when one cannot be read or written (the message names it), nor, with checkSave,
    // when the list would fail the checks of "Uložit!". The tile files written, or nothing.
    std::optional<QStringList> ImportPictures(const std::vector<TImportSource>& sources,
                                              bool checkSave = false);
    // Where converted tiles go: <BMP root>/<the set's name as a folder name>.
    QString SetFolder() const;
    // The checks of "Uložit!" without the save dialog and the write.
    bool SaveChecks();
    // "+ Složka": the matching files of a folder from the folder window.
    void AddFolder(TListKind kind);
    // "- Soubory": the selected items, after a question.
    void RemoveSelected(TListKind kind);
    // "^" (step -1) and "v" (step +1): the one selected item changes place with its neighbour.
    void Move(TListKind kind, int step);
    // "..." beside a root.
    void ChooseRoot(TListKind kind);
    // The window became active: a root that is no existing folder is asked for.
    void Activate();
    // "Uložit!": the checks, the save dialog and the write. True when a file was written.
    bool Save();

    // The content that saving would write.
    TTileSetContent Content() const;
    // The files of a folder that a folder addition takes, sorted by name without regard to
    // case, hidden ones included.
    static QStringList FolderPictures(const QString& folder, TListKind kind);

  private:
    QString Root(TListKind kind) const { return kind == TListKind::Bmp ? BmpRoot : WebRoot; }
    static bool IsFolder(const QString& path);

    TSetsDialogs& m_dialogs;
    QString m_programFolder;
    QString m_bmpDialogFolder;
    QString m_webDialogFolder;
};
