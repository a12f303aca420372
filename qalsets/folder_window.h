#pragma once
// TQALSEdir, the folder window: a folder tree whose opened folder is the result, the files of
// that folder that match a mask, "OK" and "Zrušit". (There are no drives here: one tree from /.)

#include <QDialog>

class QFileSystemModel;
class QListWidget;
class QPushButton;
class QTreeView;

class TQALSEdir : public QDialog {
    Q_OBJECT
  public:
    explicit TQALSEdir(QWidget* parent = nullptr);

    // Opens startFolder in the tree (when it exists) and lists its files matching mask
    // ("*.bmp"; "*.*" means every file).
    void Prepare(const QString& startFolder, const QString& mask);
    // The opened folder, without a trailing separator except for the root.
    QString Folder() const;
    void OpenFolder(const QString& folder);

    QTreeView* Tree() const { return m_tree; }
    QListWidget* Files() const { return m_files; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ListFiles();

    QFileSystemModel* m_model;
    QTreeView* m_tree;
    QListWidget* m_files;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QString m_mask;
};
