#include "folder_tree.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListWidget>
#include <QTimer>
#include <QTreeView>

namespace {

// Keeps a folder tree on its opened folder while the model fills in the background: rows
// arrive and are sorted after the folder was opened, which scrolls it out of sight. Only for a
// few seconds after the opening, so that the user's own scrolling is left alone.
void FollowOpenedFolder(QTreeView* tree, QFileSystemModel* model) {
    auto follow = [tree] {
        const qint64 openedAt = tree->property("openedAt").toLongLong();
        if (QDateTime::currentMSecsSinceEpoch() - openedAt > 3000) return;
        QTimer::singleShot(0, tree, [tree] {
            tree->scrollTo(tree->currentIndex(), QAbstractItemView::PositionAtCenter);
        });
    };
    QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, follow);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, tree, follow);
}

}  // namespace

QTreeView* MakeFolderTree(QFileSystemModel* model, QWidget* parent) {
    auto* tree = new QTreeView(parent);
    tree->setModel(model);
    for (int column = 1; column < model->columnCount(); ++column) tree->hideColumn(column);
    tree->header()->hide();
    FollowOpenedFolder(tree, model);
    return tree;
}

void OpenFolderIn(QTreeView* tree, QFileSystemModel* model, const QString& folder) {
    const QModelIndex index = model->index(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    for (QModelIndex up = index; up.isValid(); up = up.parent()) tree->expand(up);
    tree->setCurrentIndex(index);
    tree->setProperty("openedAt", QDateTime::currentMSecsSinceEpoch());
    tree->scrollTo(index);
}

QString CurrentFolderOf(const QTreeView* tree, const QFileSystemModel* model) {
    const QModelIndex index = tree->currentIndex();
    return index.isValid() ? QDir::cleanPath(model->filePath(index)) : QStringLiteral("/");
}

void ListFolderFiles(QListWidget* list, const QString& folder, const QStringList& filters) {
    list->clear();
    list->addItems(QDir(folder).entryList(filters, QDir::Files | QDir::Hidden | QDir::System,
                                          QDir::Name | QDir::IgnoreCase));
}
