#pragma once
// Every question qalsets asks goes through this seam: the window program answers with real
// dialogs, the batch form from its command line, tests from queues.

#include <QString>
#include <QStringList>
#include <optional>

#include "tile_import.h"

// What the tile-sheet dialog returns: the sheet and how to cut it, and the background that
// transparent pixels are composed over.
struct TSheetImportChoice {
    TSheetImport Import;
    QColor Background;
};

enum class TSetsMessage { Information, Warning, Error, Confirmation };

struct TSetsFileDialog {
    QString Title;             // empty: the platform's title
    QString Filter;            // "Bitmaps (*.bmp)|*.bmp" (pairs separated by "|")
    QString DefaultExtension;  // without the dot
    QString StartFolder;       // empty: where the dialog was last
    bool Preview = false;      // show the chosen picture
};

class TSetsDialogs {
  public:
    virtual ~TSetsDialogs() = default;
    // A message box; with yesNo it asks and returns true for "Ano", else it has "OK".
    virtual bool Message(TSetsMessage kind, const QString& text, bool yesNo = false) = 0;
    virtual void Beep() = 0;
    // The chosen files in the dialog's order; empty when cancelled.
    virtual QStringList OpenFiles(const TSetsFileDialog& setup) = 0;
    virtual std::optional<QString> SaveFile(const TSetsFileDialog& setup) = 0;
    // The folder window: a folder tree opened at startFolder (when it exists) and the files of
    // the opened folder that match mask. The opened folder, without a trailing separator except
    // for the root, or nothing when cancelled.
    virtual std::optional<QString> ChooseFolder(const QString& startFolder,
                                                const QString& mask) = 0;
    // "Importovat arch dlaždic...": the sheet dialog opened in startFolder with the background
    // preset; nothing when cancelled.
    virtual std::optional<TSheetImportChoice> ChooseSheet(const QString& startFolder,
                                                          const QColor& background) = 0;
};
