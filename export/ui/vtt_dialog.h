#pragma once
// The dialog of the tabletop export: the current floor, the marked area or the whole floor,
// pixels per square, the status filter and which threads are walls and which doors.

#include <QDialog>

#include "vtt_command.h"

class QButtonGroup;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTableWidget;

class TQALvttDialog : public QDialog, public TVttHost {
    Q_OBJECT
  public:
    explicit TQALvttDialog(QWidget* parent = nullptr);

    // The widgets take the values / give them back.
    void Load(const TVttDialogValues& values);
    void Store(TVttDialogValues& values) const;

    // ---- TVttHost ----
    bool RunVttDialog(TVttDialogValues& values) override;

  private:
    QLabel* m_floor = nullptr;
    QRadioButton* m_area = nullptr;
    QRadioButton* m_whole = nullptr;
    QSpinBox* m_pixels = nullptr;
    QButtonGroup* m_status = nullptr;
    QTableWidget* m_threads = nullptr;
    QLabel* m_size = nullptr;
    TVttDialogValues m_values;
};
