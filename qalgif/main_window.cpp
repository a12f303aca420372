/*
 * Builds the converter's window and passes its choices to the conversion functions. Two folder
 * trees over one file system model pick the source and target folders, and a change of either
 * tree's current folder refills the file list beside it. Browsing stores a separate choice of
 * files that takes precedence over the source list. Starting a run gathers the list's items and
 * selection, converts in the GUI thread, refreshes the target list and reports through the dialogs
 * object, which is held by reference and must outlive the window.
 */
#include "main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "folder_tree.h"
#include "gif_convert.h"

TfrmMain::TfrmMain(TGifDialogs& dialogs, const QString& startFolder, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Konvertor BMP - GIF (utilita pro QAL)"));
    m_model = new QFileSystemModel(this);
    // Only folders appear in the trees; the files are shown by the two lists.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QStringLiteral("/"));

    m_sourceTree = MakeFolderTree(m_model, this);
    m_sourceTree->setObjectName(QStringLiteral("BMPDir"));
    m_sourceFiles = new QListWidget(this);
    m_sourceFiles->setObjectName(QStringLiteral("BMPFiles"));
    m_sourceFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_browse = new QPushButton(tr("Procházet"), this);
    m_browse->setObjectName(QStringLiteral("btnBrowseInput"));
    m_browsedName = new QLineEdit(this);  // the first file chosen with "Procházet"
    m_browsedName->setObjectName(QStringLiteral("edtInput"));
    m_browsedName->hide();

    // The trees share the model, so the disk is read once for both, but each has its own current
    // folder.
    m_targetTree = MakeFolderTree(m_model, this);
    m_targetTree->setObjectName(QStringLiteral("DirBox"));
    m_targetFiles = new QListWidget(this);
    m_targetFiles->setObjectName(QStringLiteral("FileBox"));
    // This list only shows which GIFs are there; nothing in it can be picked.
    m_targetFiles->setSelectionMode(QAbstractItemView::NoSelection);
    m_createFolder = new QCheckBox(tr("Vytvořit příslušnou složku"), this);
    m_createFolder->setObjectName(QStringLiteral("CreateFolder"));
    m_createFolder->setChecked(true);

    m_go = new QPushButton(QStringLiteral("GO!"), this);
    m_go->setObjectName(QStringLiteral("btnGo"));
    m_go->setDefault(true);
    m_exit = new QPushButton(QStringLiteral("Exit"), this);
    m_exit->setObjectName(QStringLiteral("btnExit"));
    m_progress = new QLabel(QStringLiteral("0% Complete"), this);
    m_progress->setObjectName(QStringLiteral("lblProgress"));
    m_progress->hide();

    // The selection model belongs to the model set on the tree, so this must come after
    // MakeFolderTree. Setting another model on the tree later would replace it and silently lose
    // this connection.
    connect(m_sourceTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ListFolderFiles(m_sourceFiles, SourceFolder(), {QStringLiteral("*.bmp")}); });
    connect(m_targetTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ListFolderFiles(m_targetFiles, TargetFolder(), {QStringLiteral("*.gif")}); });
    connect(m_browse, &QPushButton::clicked, this, &TfrmMain::Browse);
    connect(m_go, &QPushButton::clicked, this, &TfrmMain::Go);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);  // Esc does the same

    auto* grid = new QGridLayout;
    auto* sourceHead = new QHBoxLayout;
    sourceHead->addWidget(new QLabel(tr("BMP soubory..."), this));
    sourceHead->addStretch();
    sourceHead->addWidget(m_browse);
    grid->addLayout(sourceHead, 0, 0, 1, 2);
    grid->addWidget(m_sourceTree, 1, 0);
    grid->addWidget(m_sourceFiles, 1, 1);
    grid->addWidget(new QLabel(tr("Kam dávat GIFy:"), this), 2, 0, 1, 2);
    grid->addWidget(m_targetTree, 3, 0);
    grid->addWidget(m_targetFiles, 3, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_createFolder);
    bottom->addWidget(m_progress);
    bottom->addStretch();
    bottom->addWidget(m_go);
    bottom->addWidget(m_exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);

    // Comes after the lists and connections are made, because opening a folder fills its list.
    OpenSourceFolder(startFolder);
    OpenTargetFolder(startFolder);
    resize(720, 560);
    // Centred after resize, since rect() must already have the final size. Without a primary
    // screen the position is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmMain::OpenSourceFolder(const QString& folder) {
    OpenFolderIn(m_sourceTree, m_model, folder);
    // The list is filled here as well because currentChanged is not emitted when the folder is
    // already the current one.
    ListFolderFiles(m_sourceFiles, SourceFolder(), {QStringLiteral("*.bmp")});
}

void TfrmMain::OpenTargetFolder(const QString& folder) {
    OpenFolderIn(m_targetTree, m_model, folder);
    ListFolderFiles(m_targetFiles, TargetFolder(), {QStringLiteral("*.gif")});
}

QString TfrmMain::SourceFolder() const {
    return CurrentFolderOf(m_sourceTree, m_model);
}

QString TfrmMain::TargetFolder() const {
    return CurrentFolderOf(m_targetTree, m_model);
}

void TfrmMain::showEvent(QShowEvent* event) {
    // The zero timer below runs after the events already waiting. Having this window as its
    // context, it does not fire once the window is destroyed.
    QDialog::showEvent(event);
    // A tree scrolls only once it has its size on screen.
    QTimer::singleShot(0, this, [this] {
        for (QTreeView* tree : {m_sourceTree, m_targetTree})
            tree->scrollTo(tree->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}

void TfrmMain::Browse() {
    // A cancelled dialog forgets the earlier choice, so the list is used again.
    m_browsed = m_dialogs.OpenBitmaps(SourceFolder());
    // Shows just the first file; the run takes all of m_browsed.
    m_browsedName->setText(m_browsed.isEmpty() ? QString() : m_browsed.front());
}

void TfrmMain::Go() {
    QStringList items;
    QList<bool> selected;
    // Both lists are filled in the same pass, because ChooseSources pairs an item with its flag by
    // index.
    for (int i = 0; i < m_sourceFiles->count(); ++i) {
        items << m_sourceFiles->item(i)->text();
        selected << m_sourceFiles->item(i)->isSelected();
    }
    const QStringList sources = ChooseSources(m_browsed, SourceFolder(), items, selected);
    // Returns before the cursor is changed, so there is nothing to restore, and an empty list
    // brings up no message.
    if (sources.isEmpty()) return;
    // The conversion blocks the window until it ends. Override cursors are stacked, so this one
    // needs exactly one restore, done before the message box opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<TGifFailure> failures =
        ConvertToGif(sources, TargetFolder(), m_createFolder->isChecked());
    QApplication::restoreOverrideCursor();
    // Shows GIFs written directly into the target folder; with the folder option on they go into a
    // subfolder and do not appear here.
    ListFolderFiles(m_targetFiles, TargetFolder(), {QStringLiteral("*.gif")});
    // One failure is enough for a warning. The total is the number of sources tried, not of those
    // converted.
    m_dialogs.Message(failures.empty() ? TGifMessage::Information : TGifMessage::Warning,
                      ConversionReport(int(sources.size()), failures));
}
