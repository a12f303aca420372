/*
 * Lets the user pick a folder from a tree while the files in it are listed beside it. The tree's
 * current row is the only record of the choice: Folder() reads it back, and ListFiles follows it
 * whenever it changes. Prepare belongs before showing the window, since it sets the mask and the
 * start folder.
 */
#include "folder_window.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "folder_tree.h"

TQALSEdir::TQALSEdir(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("QALSEdir"));
    setWindowTitle(tr("Zvolte adresář (\"Otevřená složka\"!)"));
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    m_model->setRootPath(QStringLiteral("/"));
    m_tree = MakeFolderTree(m_model, this);
    m_tree->setObjectName(QStringLiteral("DirectoryListBox"));
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("FileListBox"));
    // The files are only for looking at; the result is a folder.
    m_files->setSelectionMode(QAbstractItemView::NoSelection);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Zrušit"), this);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ListFiles(); });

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
    // A missing folder, an empty name or the path of a file falls back to the home folder.
    const QString start = QFileInfo(startFolder).isDir() ? startFolder : QDir::homePath();
    OpenFolder(start);
}

void TQALSEdir::OpenFolder(const QString& folder) {
    OpenFolderIn(m_tree, m_model, folder);
    // currentChanged is not emitted if the folder was already current, yet the mask may have
    // changed, so the list is rebuilt here as well.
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
    return CurrentFolderOf(m_tree, m_model);
}

void TQALSEdir::ListFiles() {
    QStringList filters;
    // No filter stands for every file. As a wildcard, *.* would miss names without a dot, such as
    // README.
    if (m_mask != QLatin1String("*.*") && !m_mask.isEmpty()) filters << m_mask;
    ListFolderFiles(m_files, Folder(), filters);
}
