#pragma once
// A folder tree over a QFileSystemModel with the file list beside it, as the companion
// programs' folder windows show them (no drives here: one tree from /).

#include <QString>
#include <QStringList>

class QFileSystemModel;
class QListWidget;
class QTreeView;
class QWidget;

// A tree of model's folders: the name column only, no header, and kept on the folder last
// opened with OpenFolderIn while the model fills in the background.
QTreeView* MakeFolderTree(QFileSystemModel* model, QWidget* parent);
// Expands the tree down to folder, makes it the current one and scrolls to it.
void OpenFolderIn(QTreeView* tree, QFileSystemModel* model, const QString& folder);
// The tree's current folder without a trailing separator except for the root; "/" when none.
QString CurrentFolderOf(const QTreeView* tree, const QFileSystemModel* model);
// Fills list with the files of folder matching filters (every file when empty), hidden ones
// included, sorted by name without regard to case.
void ListFolderFiles(QListWidget* list, const QString& folder, const QStringList& filters);
