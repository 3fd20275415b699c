// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/step_list.h"

#include "ui/words/step_words.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

// Serves as both organization and application name in QSettings. Changing it or the key below
// would lose the stored choice and bring back the default.
constexpr char settingsName[] = "globulon";
constexpr char stepListKey[] = "window/stepList";

} // namespace

StepList::StepList(QWidget* parent) : QListWidget(parent)
{
    setAccessibleName(QCoreApplication::translate("StepList", "Schritte der Lösung"));
    setToolTip(QCoreApplication::translate("StepList", "Ein Klick auf einen Schritt zeigt ihn"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Long entries wrap instead of scrolling sideways, so rows differ in height and uniform sizes
    // must stay off.
    setWordWrap(true);
    setUniformItemSizes(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Clicks and the Up and Down keys in the list choose a step; the dialog moves the
    // highlight itself, with the list's signals blocked.
    connect(this, &QListWidget::currentRowChanged, this, [this](int step) {
        // Qt reports row -1 when no row is current, which is no step.
        if (step >= 0)
            Q_EMIT stepChosen(step);
    });
    // A click on the row that is already current changes no row, so it is caught here. A click on
    // another row can emit stepChosen twice with the same step.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* entry) { Q_EMIT stepChosen(row(entry)); });
}

// Row numbers double as step numbers: with 12 steps, rows 0 to 11 are the moves and row 12 is the
// solved end.
void StepList::showGuide(const PlaybackGuide& guide)
{
    QStringList entries;
    for (const GuideStep& step : guide.steps())
        entries << stepListEntry(step);
    if (guide.hasSolution())
        entries << QCoreApplication::translate("StepLine", "Gelöst!");
    // Comparing the counts first ensures that item(i) exists for each i read below.
    bool same = count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i)
        same = item(i)->text() == entries[i];
    if (!same) {
        const QSignalBlocker quiet(this);
        clear();
        addItems(entries);
    }
    // The blocker above ended with its block. Without this one, setCurrentRow would emit
    // stepChosen for a step the guide has already reached.
    const QSignalBlocker quiet(this);
    if (guide.hasSolution() && guide.currentStep() < count()) {
        setCurrentRow(guide.currentStep());
        scrollToItem(currentItem(), QAbstractItemView::EnsureVisible);
    }
}

QString stepListToggleText(bool wanted)
{
    return wanted ? QCoreApplication::translate("StepList", "Schrittliste &ausblenden")
                  : QCoreApplication::translate("StepList", "Schrittliste &zeigen");
}

bool stepListWantedSetting()
{
    const QSettings settings(QString::fromLatin1(settingsName), QString::fromLatin1(settingsName));
    // Until a choice has been stored, the list counts as wanted.
    return settings.value(QString::fromLatin1(stepListKey), true).toBool();
}

void keepStepListWanted(bool wanted)
{
    QSettings settings(QString::fromLatin1(settingsName), QString::fromLatin1(settingsName));
    settings.setValue(QString::fromLatin1(stepListKey), wanted);
}
