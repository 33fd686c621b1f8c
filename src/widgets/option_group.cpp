#include "widgets/option_group.h"

#include <QRadioButton>

#include <algorithm>

namespace {

void UpdateTabStops(QWidget* group)
{
    const QList<QRadioButton*> options = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const bool anyChosen = std::any_of(options.begin(), options.end(),
                                       [](const QRadioButton* o) { return o->isChecked(); });
    for (QRadioButton* o : options) {
        if (!o->autoExclusive()) continue;
        o->setFocusPolicy(!anyChosen || o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace

void TabToChosenOption(QRadioButton* option)
{
    QObject::connect(option, &QRadioButton::toggled, option, [option] {
        if (QWidget* group = option->parentWidget()) UpdateTabStops(group);
    });
}
