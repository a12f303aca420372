#pragma once
// The thread tool's panel inside "Nástroje pro vlákna": the buttons "Nové", "Načti", "Ulož",
// the thread list ThreadList, the status radio group ThreadStatusRadio and the group
// "Vyplňování vlákna", which holds the thread palette and its tile-set filter (made by the
// main window, which owns the palette widgets).

#include <QWidget>

#include "thread_def.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;

class TThreadPanel : public QWidget {
    Q_OBJECT
  public:
    // The filter and the palette go into "Vyplňování vlákna", the filter above.
    TThreadPanel(QWidget* schemeCombo, QWidget* tileTable, QWidget* parent = nullptr);

    // FillThreadList: the names of the threads in order, the first selected; with none the one
    // item "Žádná Vlákna k dispozici".
    void FillThreadList(const TKnownThreads& threads);
    // The thread list without a selection.
    void ClearThreadChoice();
    // Status of ThreadStatusRadio: ssHidden, ssPencil, ssNormal or StatusUnchanged.
    int ThreadStatus() const;

    QComboBox* ThreadList() const { return m_list; }
    QGroupBox* StatusRadio() const { return m_statusGroup; }
    QButtonGroup* StatusButtons() const { return m_status; }
    QGroupBox* FillGroup() const { return m_fillGroup; }
    QPushButton* CreateButton() const { return m_create; }
    QPushButton* LoadButton() const { return m_load; }
    QPushButton* SaveButton() const { return m_save; }

  signals:
    // The user chose entry index of the thread list (only when threads are listed).
    void threadChosen(int index);
    void statusChosen(int status);

  private:
    QPushButton* m_create = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_save = nullptr;
    QComboBox* m_list = nullptr;
    QGroupBox* m_statusGroup = nullptr;
    QButtonGroup* m_status = nullptr;
    QGroupBox* m_fillGroup = nullptr;
    bool m_hasThreads = false;
    bool m_filling = false;
};
