/*
 * Builds a window of tab buttons that load numbered text files into one shared read-only memo. The
 * tab index ties it together, since it picks the caption, the button in m_tabs and the file name.
 * A click runs ChooseTab, which marks the tab, reads the file afresh and shows the memo;
 * activating the window runs Activate, which undoes the choice. The choice is stored only in the
 * buttons' checked states, which SelectedTab reads back.
 */
#include "help_central.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "cp1250.h"
#include "file_io.h"
#include "help_file.h"

namespace {

// The position is the topic number: entry 5 labels tab 5, which opens "help5.txt", so reordering
// the captions without renaming the files would mislabel them. The macro only marks the texts;
// tr() in the constructor translates them.
const char* const TopicCaptions[TQALhelpCentral::TopicCount] = {
    QT_TRANSLATE_NOOP("TQALhelpCentral", "Zrychlení programu"),
    QT_TRANSLATE_NOOP("TQALhelpCentral", "Prefabrikáty"),
    QT_TRANSLATE_NOOP("TQALhelpCentral", "Kopírování oblastí"),
    QT_TRANSLATE_NOOP("TQALhelpCentral", "Export pro Morvane"),
    QT_TRANSLATE_NOOP("TQALhelpCentral", "Export do grafiky"),
    QT_TRANSLATE_NOOP("TQALhelpCentral", "Tipy a triky"),
    QT_TRANSLATE_NOOP("TQALhelpCentral", "Práce s Vlákny")};

QFont ArialFont(int points) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(points);
    return f;
}

// The lines of a help file as the memo shows them; nothing when the file cannot be read.
std::optional<QStringList> ReadHelpFile(const std::filesystem::path& path) {
    const std::optional<std::vector<std::string>> read = ReadHelpLines(path);
    // Failure stays distinct from an empty list, which ChooseTab shows as an empty memo instead of
    // the message.
    if (!read) return std::nullopt;
    QStringList lines;
    // fromStdString expects UTF-8, so the lines must already be converted from the file's code
    // page.
    for (const std::string& line : *read) lines << QString::fromStdString(line);
    return lines;
}

}  // namespace

TQALhelpCentral::TQALhelpCentral(std::filesystem::path helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_helpFolder(std::move(helpFolder)) {
    setObjectName(QStringLiteral("QALhelpCentralform"));
    setWindowTitle(tr("Nápověda"));
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPixelSize(11);
    setFont(designFont);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    // The tab control: multi-line tabs that light up under the pointer, over one page.
    auto* tabList = new QFrame(this);
    tabList->setObjectName(QStringLiteral("TabList"));
    tabList->setFont(ArialFont(9));
    auto* tabLayout = new QVBoxLayout(tabList);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    auto* tabRows = new QGridLayout;
    tabRows->setSpacing(0);
    for (int i = 0; i < TopicCount; ++i) {
        auto* tab = new QToolButton(tabList);
        tab->setText(tr(TopicCaptions[i]));
        tab->setObjectName(QStringLiteral("HelpTab%1").arg(i));
        tab->setCheckable(true);
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tab->setStyleSheet(QStringLiteral(
            "QToolButton { padding: 3px; border: 1px solid #a0a0a0; background: #ececec; }"
            "QToolButton:hover { background: #d6e6fa; border-color: #4a90d9; }"
            "QToolButton:checked { font-weight: bold; background: white; "
            "border-bottom: 2px solid #0078d7; }"));
        // A checkable button flips its own state before clicked is emitted. ChooseTab then sets
        // all the states again, so clicking the selected tab keeps it selected and reloads its
        // file.
        connect(tab, &QToolButton::clicked, this, [this, i] { ChooseTab(i); });
        m_tabs[i] = tab;
        // Two tabs to a row: tab 5 lands in row 2, column 1, and tab 6 sits alone in row 3.
        tabRows->addWidget(tab, i / 2, i % 2);
    }
    tabLayout->addLayout(tabRows);
    auto* page = new QFrame(tabList);
    page->setObjectName(QStringLiteral("TabPage"));
    page->setFrameShape(QFrame::StyledPanel);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(2, 2, 2, 2);
    m_memo = new QPlainTextEdit(page);
    m_memo->setObjectName(QStringLiteral("helpMemo"));
    m_memo->setReadOnly(true);
    m_memo->setFont(ArialFont(10));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pageLayout->addWidget(m_memo);
    tabLayout->addWidget(page, 1);
    layout->addWidget(tabList, 1);

    auto* bottom = new QGroupBox(this);
    bottom->setObjectName(QStringLiteral("BottomGroup"));
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(6, 4, 6, 4);
    m_label = new QLabel(tr("Tuto nápovědu můžete ponechat otevřenou a pokračovat v práci. Okno "
                            "lze zavřít opětovným stiskem F1 v hlavním editoru."),
                         bottom);
    m_label->setFont(ArialFont(9));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    bottomLayout->addWidget(m_label);
    layout->addWidget(bottom);

    resize(300, 547);
    setMinimumSize(300, 450);
    // Must follow the creation of the buttons and the memo, as it uses them all.
    Activate();
}

void TQALhelpCentral::Activate() {
    // setChecked does not emit clicked, so clearing the tabs loads no file.
    for (QToolButton* tab : m_tabs) tab->setChecked(false);
    m_memo->hide();
}

int TQALhelpCentral::SelectedTab() const {
    for (int i = 0; i < TopicCount; ++i)
        if (m_tabs[i]->isChecked()) return i;
    return NoTab;
}

void TQALhelpCentral::ChooseTab(int index) {
    // An index out of range leaves the current topic on show.
    if (index < 0 || index >= TopicCount) return;
    // The buttons are in no exclusive group, so this loop is what keeps a single tab checked.
    for (int i = 0; i < TopicCount; ++i) m_tabs[i]->setChecked(i == index);
    m_memo->hide();
    m_memo->clear();
    const std::string name = "help" + std::to_string(index) + ".txt";
    const std::optional<QStringList> lines = ReadHelpFile(ResolveDataPath(m_helpFolder, name));
    m_memo->setPlainText(lines ? lines->join(QLatin1Char('\n'))
                               : tr("Soubor s nápovědou nenalezen."));
    m_memo->show();
}

bool TQALhelpCentral::event(QEvent* event) {
    if (event->type() == QEvent::Show && !m_placed) {
        m_placed = true;
        if (QScreen* shown = screen()) {
            // move() positions the window including its frame, so the frame is centred, not the
            // client area. A 300 x 547 frame on a 1920 x 1040 area at the origin goes to (810,
            // 246).
            QRect frame = frameGeometry();
            frame.moveCenter(shown->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    if (event->type() == QEvent::WindowActivate) Activate();
    return QWidget::event(event);
}

std::filesystem::path HelpFolderFor(const std::filesystem::path& helpFolder, TLanguage language) {
    return language == TLanguage::English ? helpFolder / "en" : helpFolder;
}
