#pragma once
// TfrmMain, the converter's window: the source folder with its BMP files, "Procházet" for files
// from anywhere, the target folder with the GIFs already in it, the folder option, "GO!" and
// "Exit".

#include <QDialog>

#include "gif_dialogs.h"

class QCheckBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

class TfrmMain : public QDialog {
    Q_OBJECT
  public:
    TfrmMain(TGifDialogs& dialogs, const QString& startFolder, QWidget* parent = nullptr);

    // Opens a folder in the source tree (BMPDir) or the target tree (DirBox).
    void OpenSourceFolder(const QString& folder);
    void OpenTargetFolder(const QString& folder);
    QString SourceFolder() const;
    QString TargetFolder() const;
    // The files last chosen with "Procházet".
    const QStringList& BrowsedFiles() const { return m_browsed; }

    QTreeView* BMPDir() const { return m_sourceTree; }
    QListWidget* BMPFiles() const { return m_sourceFiles; }
    QTreeView* DirBox() const { return m_targetTree; }
    QListWidget* FileBox() const { return m_targetFiles; }
    QCheckBox* CreateFolder() const { return m_createFolder; }
    QPushButton* btnBrowseInput() const { return m_browse; }
    QPushButton* btnGo() const { return m_go; }
    QPushButton* btnExit() const { return m_exit; }
    QLabel* lblProgress() const { return m_progress; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Browse();
    void Go();

    TGifDialogs& m_dialogs;
    QFileSystemModel* m_model;
    QTreeView* m_sourceTree;
    QListWidget* m_sourceFiles;
    QTreeView* m_targetTree;
    QListWidget* m_targetFiles;
    QCheckBox* m_createFolder;
    QPushButton* m_browse;
    QLineEdit* m_browsedName;
    QPushButton* m_go;
    QPushButton* m_exit;
    QLabel* m_progress;
    QStringList m_browsed;
};
