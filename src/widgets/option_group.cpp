/*
 * Recomputes the focus policy of the auto-exclusive radio buttons under a window from their
 * current checks, keeping no state between calls.
 */
#include "widgets/option_group.h"

#include <QRadioButton>

#include <algorithm>

void TabToChosenOptions(QWidget* window)
{
    const QList<QRadioButton*> all = window->findChildren<QRadioButton*>();
    for (QRadioButton* option : all) {
        if (!option->autoExclusive()) continue;
        const QWidget* group = option->parentWidget();
        const bool anyChosen = std::any_of(all.begin(), all.end(), [group](const QRadioButton* o) {
            return o->parentWidget() == group && o->autoExclusive() && o->isChecked();
        });
        // With the second of three options checked, the first and third get ClickFocus.
        option->setFocusPolicy(!anyChosen || option->isChecked() ? Qt::StrongFocus
                                                                 : Qt::ClickFocus);
    }
}
