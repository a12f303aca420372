#include "folder_window.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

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

TQALSEdir::TQALSEdir(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QALSEdir"));
    setWindowTitle(QStringLiteral("Zvolte adresář (\"Otevřená složka\"!)"));
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    m_model->setRootPath(QStringLiteral("/"));
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("DirectoryListBox"));
    m_tree->setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column) m_tree->hideColumn(column);
    m_tree->header()->hide();
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("FileListBox"));
    m_files->setSelectionMode(QAbstractItemView::NoSelection);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Zrušit"), this);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ListFiles(); });
    FollowOpenedFolder(m_tree, m_model);

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_tree, 3);
    lists->addWidget(m_files, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    resize(560, 380);
}

void TQALSEdir::Prepare(const QString& startFolder, const QString& mask) {
    m_mask = mask;
    const QString start = QFileInfo(startFolder).isDir() ? startFolder : QDir::homePath();
    OpenFolder(start);
}

void TQALSEdir::OpenFolder(const QString& folder) {
    const QModelIndex index = m_model->index(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    for (QModelIndex up = index; up.isValid(); up = up.parent()) m_tree->expand(up);
    m_tree->setCurrentIndex(index);
    m_tree->setProperty("openedAt", QDateTime::currentMSecsSinceEpoch());
    m_tree->scrollTo(index);
    ListFiles();
}

void TQALSEdir::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A tree scrolls only once it has its size on screen.
    QTimer::singleShot(0, this, [this] {
        m_tree->scrollTo(m_tree->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}

QString TQALSEdir::Folder() const {
    const QModelIndex index = m_tree->currentIndex();
    if (!index.isValid()) return QStringLiteral("/");
    return QDir::cleanPath(m_model->filePath(index));
}

void TQALSEdir::ListFiles() {
    m_files->clear();
    QStringList filters;
    if (m_mask != QLatin1String("*.*") && !m_mask.isEmpty()) filters << m_mask;
    const QStringList names = QDir(Folder()).entryList(
        filters, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    m_files->addItems(names);
}
