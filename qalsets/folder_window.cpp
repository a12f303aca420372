#include "folder_window.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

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
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
    m_tree->expand(index);
    ListFiles();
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
