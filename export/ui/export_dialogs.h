#pragma once
// The export parameters dialog TQALexportparams, the floors dialog TQALexportFloorQuery and the
// progress window of a picture export.

#include <QDialog>
#include <array>

#include "export_params.h"
#include "user_dialogs.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

class TQALexportparams : public QDialog {
    Q_OBJECT
  public:
    TQALexportparams(UserDialogs& dialogs, QWidget* parent = nullptr);

    // Shows the dialog modally with these values; however it is closed, params takes what it
    // shows then.
    void Run(TExportParams& params);
    // The widgets take the values / the values are read from the widgets.
    void Load(const TExportParams& params);
    void Store(TExportParams& params);

  private:
    void ShowOtherColor();
    void ChooseFontOf(int which);
    void EnableDependents();

    UserDialogs& m_dialogs;
    TExportParams m_values;
    QSpinBox* m_grid = nullptr;
    QButtonGroup* m_status = nullptr;
    QButtonGroup* m_size = nullptr;
    QButtonGroup* m_palette = nullptr;
    QPushButton* m_other = nullptr;
    QCheckBox* m_floorName = nullptr;
    QCheckBox* m_bigger = nullptr;
    QCheckBox* m_coords = nullptr;
    QCheckBox* m_relative = nullptr;
    QCheckBox* m_legends = nullptr;
    QCheckBox* m_simple = nullptr;
    QLineEdit* m_length = nullptr;
    QButtonGroup* m_direction = nullptr;
    std::array<QPushButton*, 2> m_fonts{};
    QSlider* m_quality = nullptr;
};

class TQALexportFloorQuery : public QDialog {
    Q_OBJECT
  public:
    explicit TQALexportFloorQuery(QWidget* parent = nullptr);
    // kFloorQueryAll, kFloorQueryCurrent, or 0 for "Zrušit export".
    int Run();
};

// The progress of a picture export: shown only when a picture takes longer than half a second,
// with the floor and the band; its "Storno" stops the export.
class TExportProgress {
  public:
    explicit TExportProgress(QWidget* parent) : m_parent(parent) {}
    ~TExportProgress();
    bool Step(int floor, int band, int bands);
    void Done();
    QProgressDialog* Dialog() const { return m_dialog; }

  private:
    QWidget* m_parent;
    QProgressDialog* m_dialog = nullptr;
};
