#pragma once
// The print dialog: square size, paper, orientation, overlap, grid, filter, legends and the
// overview page, with a live preview of the sheets over the floor and their count; the progress
// window of a print job; and the pages on a printer through Qt's print dialog.

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

#include "print_commands.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPrinter;
class QProgressDialog;
class QPushButton;

// The floor's picture with the sheets drawn over it, numbered as the pages.
class TSheetPreview : public QWidget {
    Q_OBJECT
  public:
    explicit TSheetPreview(QWidget* parent = nullptr);
    void SetSheets(const TSheetLayout& layout, const QImage& floor);
    const TSheetLayout& Sheets() const { return m_layout; }
    QSize sizeHint() const override { return {320, 260}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TSheetLayout m_layout;
    QImage m_floor;
};

class TQALprintDialog : public QDialog {
    Q_OBJECT
  public:
    TQALprintDialog(UserDialogs& dialogs, QWidget* parent = nullptr);

    // Shows the dialog modally; on OK choice and scope take what it shows. floor: a small
    // picture of the printed floor for the preview (may be null).
    bool Run(TPrintChoice& choice, TPrintScope& scope, bool toPrinter, const QImage& floor,
             const QImage& area);
    void Load(const TPrintChoice& choice, const TPrintScope& scope);
    void Store(TPrintChoice& choice, TPrintScope& scope) const;
    // "Listů: 6 (3 × 2), stran: 7"
    QString CountText() const;
    const TSheetPreview* Preview() const { return m_preview; }

  private:
    void Update();
    void ChooseGridColor();
    void ShowGridColor();

    UserDialogs& m_dialogs;
    TPrintScope m_scope;
    QImage m_floorPicture, m_areaPicture;
    uint32_t m_gridColor = 0;  // RRGGBB
    QDoubleSpinBox* m_square = nullptr;
    QComboBox* m_paper = nullptr;
    QComboBox* m_orientation = nullptr;
    QDoubleSpinBox* m_overlap = nullptr;
    QDoubleSpinBox* m_gridWidth = nullptr;
    QPushButton* m_gridColorButton = nullptr;
    QComboBox* m_filter = nullptr;
    QComboBox* m_legends = nullptr;
    QCheckBox* m_overview = nullptr;
    QCheckBox* m_areaOnly = nullptr;
    QLabel* m_count = nullptr;
    TSheetPreview* m_preview = nullptr;
    QPushButton* m_ok = nullptr;
};

// The progress of a print job, shown when it takes a while; the user may stop it.
class TPrintProgress {
  public:
    explicit TPrintProgress(QWidget* parent) : m_parent(parent) {}
    ~TPrintProgress();
    bool Step(int done, int total);
    void Done();
    QProgressDialog* Dialog() const { return m_dialog; }

  private:
    QWidget* m_parent;
    QProgressDialog* m_dialog = nullptr;
};

// Asks for the printer (true to go on); the window uses Qt's print dialog, tests another.
using TPrinterQuestion = std::function<bool(QPrinter& printer)>;
bool AskPrinterWithDialog(QPrinter& printer, QWidget* parent);

// The pages on the printer the question chose: nullopt when the question was cancelled, an
// empty text when printed or stopped by the user, else the reason of the failure.
std::optional<std::string> PrintOnPrinter(const TPrintDocument& document,
                                          const TPageProgress& progress,
                                          const TPrinterQuestion& ask);
