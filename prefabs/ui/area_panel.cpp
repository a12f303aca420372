/*
 * Builds a column of three buttons above the list of prefabs and passes the user's clicks on as
 * signals. The panel keeps no copy of the library: prefabChosen carries just a row number, so its
 * receiver must look it up in the same order that FillPrefabList was given.
 */
#include "area_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "cp1250_qt.h"
#include "elided_views.h"
#include "qt_dialogs.h"

TAreaPanel::TAreaPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AreaPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    // The object name lets other code find the button; the parent owns it. An empty hint sets no
    // tooltip.
    auto button = [&](const char* name, const QString& caption, const QString& hint, bool bold) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        if (!hint.isEmpty()) b->setToolTip(hint);
        if (bold) {
            QFont font = b->font();
            font.setBold(true);
            b->setFont(font);
        }
        layout->addWidget(b);
        return b;
    };
    m_copy = button("btnCopyPrefab", tr("Kopíruj (Ctrl+C)"), QStringLiteral("Ctrl+C"), true);
    m_paste = button("btnPastePrefab", tr("Vlož (Ctrl+V)"), QStringLiteral("Ctrl+V"), true);
    m_extract = button("btnExtractPrefab", tr("Extrahuj prefabrikát"), {}, false);
    layout->addWidget(new QLabel(tr("Existující prefabrikáty:"), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("PrefabList"));
    ElideListItems(m_list);
    m_list->setToolTip(tr("Zvolte prefabrikát z nabídky a dále se řiďte dolní nápovědou."));
    QPalette pal = m_list->palette();
    pal.setColor(QPalette::Text, QColor(0, 128, 0));
    m_list->setPalette(pal);
    // Stands in until the first FillPrefabList, which clears it.
    m_list->addItem(tr("- Statické prefabrikáty -"));
    layout->addWidget(m_list, 1);

    connect(m_copy, &QPushButton::clicked, this, &TAreaPanel::copyClicked);
    connect(m_paste, &QPushButton::clicked, this, &TAreaPanel::pasteClicked);
    connect(m_extract, &QPushButton::clicked, this, &TAreaPanel::extractClicked);
    // Clicks and Enter are the user's choices; the selection set by the program is not.
    auto chosen = [this](QListWidgetItem* item) { emit prefabChosen(m_list->row(item)); };
    // The row is looked up at the time of the click, so it stays right after a refill. The single
    // item shown for an empty library is reported too, as row 0.
    connect(m_list, &QListWidget::itemClicked, this, chosen);
    connect(m_list, &QListWidget::itemActivated, this, chosen);
}

void TAreaPanel::FillPrefabList(const std::vector<std::string>& items) {
    m_list->clear();
    for (const std::string& item : items) m_list->addItem(QStringFromCp1250(item));
    // Changes the current row without a click or activation, so prefabChosen is not emitted.
    m_list->setCurrentRow(0);
}

void TAreaPanel::ColorPasteButton(bool clipboardFilled) {
    // Starts from the button's own palette so that its other colours stay.
    QPalette pal = m_paste->palette();
    pal.setColor(QPalette::ButtonText, clipboardFilled ? QColor(0, 128, 0) : QColor(255, 0, 0));
    m_paste->setPalette(pal);
}
