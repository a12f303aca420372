#pragma once
// The legend editor: one legend's text and style flags with a live preview. Created once; its
// content is kept between uses, so a new legend starts from what was shown last.

#include <QDialog>
#include <array>
#include <optional>

#include "config.h"
#include "legends_logic.h"
#include "map_model.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TQALlegendEditor : public QDialog {
    Q_OBJECT
  public:
    explicit TQALlegendEditor(const TConfig& config, QWidget* parent = nullptr);

    // Sets every control from a legend, as if the user had clicked them.
    void LoadLegend(const TLegend& legend);
    // The legend the controls describe now (cp1250 text, possibly empty).
    TLegend CurrentLegend() const;
    uint8_t CurrentFlags() const;
    // Shows the editor modally, loaded with loadFirst when given; the legend on OK.
    std::optional<TLegend> Run(const TLegend* loadFirst);

    // Controls, named as the users' documentation names them; tests drive them directly.
    QLineEdit* LegendTextEdit = nullptr;
    QLabel* RemainingCharsLabel = nullptr;
    QLabel* UnsupportedCharsLabel = nullptr;  // shown while a "?" stands for a typed character
    QToolButton* btnItalic = nullptr;
    QToolButton* btnBold = nullptr;
    QToolButton* btnUnderline = nullptr;
    QToolButton* btnHandwritten = nullptr;
    QButtonGroup* LegendSizeFlagRadio = nullptr;   // ids 0..3 = size codes
    QButtonGroup* LegendColorFlagRadio = nullptr;  // ids 0..3 = colour classes
    std::array<QLabel*, 4> ShowColor{};            // ShowColorBasic .. ShowColorDanger
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    // The preview's text colour as 0x00BBGGRR.
    uint32_t PreviewTextColor() const { return m_textColor; }

  private:
    void UpdatePreviewFont();
    void ApplyColorClass(int colorClass);
    void UpdatePreviewPalette();

    std::array<std::optional<uint32_t>, 4> m_swatches;
    uint32_t m_textColor = 0xFFFFFF;  // white until a colour class is chosen
};

// Adapts the editor to the overview's decisions.
class TLegendEditorDialogRunner : public TLegendEditorRunner {
  public:
    explicit TLegendEditorDialogRunner(TQALlegendEditor& editor) : m_editor(editor) {}
    std::optional<TLegend> RunLegendEditor(const TLegend* loadFirst) override {
        return m_editor.Run(loadFirst);
    }

  private:
    TQALlegendEditor& m_editor;
};
