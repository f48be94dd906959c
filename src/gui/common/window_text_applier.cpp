/*
 * Writes a form's texts into its controls. ApplyWindowTexts finds the form's table name, has its
 * texts resolved for the last switch and hands them to ApplyResolvedTexts, which indexes the
 * form's named descendants once and then sends each text to the setter its property name selects.
 * Single values are written at once, while indexed fields and list box lines are gathered and
 * written after the loop, because they make sense only as a whole. What cannot be matched, be it a
 * control or a property, is passed over silently.
 */
#include "gui/common/window_text_applier.h"

#include "texts/language_switch.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>

namespace {

using ControlIndex = QHash<QString, QList<QObject*>>;

// Descendants by name, stopping at windows the form owns (its dialogs) but
// not at its popup menus, which are windows too.
void IndexControls(QObject* parent, ControlIndex& index)
{
    // A skipped window is not descended into either, so equal control names in an owned dialog
    // stay out of this form's index. One name may still stand for several objects here; each of
    // them gets the text.
    for (QObject* child : parent->children()) {
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow() && !qobject_cast<QMenu*>(w))
            continue;
        if (!child->objectName().isEmpty())
            index[child->objectName()].append(child);
        IndexControls(child, index);
    }
}

// "Name[7]" -> ("Name", 7); no brackets -> (text, 0). The name is one or
// more word characters (letters, numbers, '_'), the index decimal digits;
// one line break may follow.
std::pair<QString, int> SplitIndex(const QString& text)
{
    QStringView rest(text);
    if (rest.endsWith(QLatin1Char('\n')))
        rest.chop(1);
    const qsizetype open = rest.indexOf(QLatin1Char('['));
    // Rejects an empty name and empty brackets. "Line[7]" has open = 4 and size 7, which leaves 7
    // - 4 - 2 = 1 digit; "Line[]" has size 6, and 4 + 2 >= 6 sends it back whole with index 0.
    if (open < 1 || !rest.endsWith(QLatin1Char(']')) || open + 2 >= rest.size())
        return {text, 0};
    const QStringView name = rest.left(open);
    const QStringView digits = rest.mid(open + 1, rest.size() - open - 2);
    const auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    if (!std::all_of(name.begin(), name.end(), isWord) ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return {text, 0};
    // Digits too large for an int give 0, so the text then counts as having no index.
    return {name.toString(), digits.toInt()};
}

// The order of the tests matters: a menu is a window too and has to be caught before the window
// title is set, and a tab page is looked for before the general cases.
void SetCaption(QObject* o, const QString& text)
{
    if (auto* a = qobject_cast<QAction*>(o))
        return a->setText(text);
    if (auto* m = qobject_cast<QMenu*>(o))
        return m->setTitle(text);
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return g->setTitle(text);
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->setText(text);
    if (auto* l = qobject_cast<QLabel*>(o))
        return l->setText(text);
    if (auto* w = qobject_cast<QWidget*>(o)) {
        // A tab sheet: the page of a tab widget names its tab.
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
            // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the
            // page's grandparent. A page of a plain stack falls through to the tests below.
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
                const int i = tabs->indexOf(w);
                if (i >= 0)
                    return tabs->setTabText(i, text);
            }
        }
        if (w->isWindow())
            return w->setWindowTitle(text);
    }
    // Only declared properties are found this way, so an object without "text" or "title" does not
    // get a dynamic one that nothing would show.
    if (o->metaObject()->indexOfProperty("text") >= 0)
        o->setProperty("text", text);
    else if (o->metaObject()->indexOfProperty("title") >= 0)
        o->setProperty("title", text);
}

void SetHint(QObject* o, const QString& text)
{
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->setToolTip(text);
        a->setStatusTip(text);
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
        // A menu's entry in its parent menu or menu bar is its menuAction, which is where the hint
        // belongs.
        m->menuAction()->setToolTip(text);
        m->menuAction()->setStatusTip(text);
    } else if (auto* w = qobject_cast<QWidget*>(o)) {
        w->setToolTip(text);
    }
}

// Columns count from 1: column 3 is stored as element 3 of "ColumnTitles" but is section 2 of the
// header, and element 0 stays unused. The property is written for every kind of object, the header
// only where a grid or a model exists.
void SetColumnTitle(QObject* o, int column, const QString& text)
{
    QStringList titles = o->property("ColumnTitles").toStringList();
    while (titles.size() <= column)
        titles.append(QString());
    titles[column] = text;
    o->setProperty("ColumnTitles", titles);
    if (auto* table = qobject_cast<QTableWidget*>(o)) {
        if (table->columnCount() < column)
            table->setColumnCount(column);
        // The table takes ownership of the new item and deletes the one it replaces.
        table->setHorizontalHeaderItem(column - 1, new QTableWidgetItem(text));
    } else if (auto* view = qobject_cast<QAbstractItemView*>(o); view && view->model()) {
        view->model()->setHeaderData(column - 1, Qt::Horizontal, text);
    }
}

void SetWidth(QObject* o, const QString& text, bool keepRight)
{
    auto* w = qobject_cast<QWidget*>(o);
    bool ok = false;
    const int width = text.toInt(&ok);
    if (!w || !ok)
        return;
    // With x = 100, width 80 and a new width of 60, left becomes 100 + 80 - 60 = 120, so the right
    // edge stays at 180.
    const int left = keepRight ? w->x() + w->width() - width : w->x();
    w->setGeometry(left, w->y(), width, w->height());
}

}  // namespace

QString TextFormName(const QWidget* form, const WindowTextTable& table)
{
    if (!form)
        return {};
    const QString name = form->objectName();
    if (!name.isEmpty() && table.HasForm(name))
        return name;
    if (!name.isEmpty() && table.HasForm(QLatin1Char('T') + name))
        return QLatin1Char('T') + name;
    const QString cls = QString::fromLatin1(form->metaObject()->className());
    if (table.HasForm(cls))
        return cls;
    return {};
}

void ApplyResolvedTexts(QWidget* form, const QList<ResolvedText>& texts)
{
    if (!form)
        return;
    ControlIndex index;
    IndexControls(form, index);

    QMap<QString, QStringList> fieldLists;        // indexed members of the form
    QMap<QString, QMap<int, QString>> listLines;  // list boxes refilled whole

    for (const ResolvedText& t : texts) {
        if (t.property == QLatin1String("Field")) {
            const auto [name, i] = SplitIndex(t.control);
            if (i == 0) {
                form->setProperty(name.toLatin1().constData(), t.text);
            } else {
                // Starts from the property's present value, so elements that no text names keep
                // what they have. A first index of 3 on an empty list pads it to four elements.
                QStringList& list = fieldLists[name];
                if (list.isEmpty())
                    list = form->property(name.toLatin1().constData()).toStringList();
                while (list.size() <= i)
                    list.append(QString());
                list[i] = t.text;
            }
            continue;
        }
        // An unknown control name gives an empty list, and the loop below then does nothing.
        const QList<QObject*> targets = t.control.isEmpty() ? QList<QObject*>{form} : index.value(t.control);
        const auto [prop, i] = SplitIndex(t.property);
        for (QObject* o : targets) {
            if (prop == QLatin1String("Caption"))
                SetCaption(o, t.text);
            else if (prop == QLatin1String("Hint"))
                SetHint(o, t.text);
            else if (prop == QLatin1String("ColumnTitle") && i > 0)
                SetColumnTitle(o, i, t.text);
            else if (prop == QLatin1String("Line") && i > 0)
                listLines[t.control][i] = t.text;
            else if (prop == QLatin1String("Width"))
                SetWidth(o, t.text, false);
            else if (prop == QLatin1String("WidthKeepRight"))
                SetWidth(o, t.text, true);
        }
    }
    // Each list is set once, complete, rather than once per element.
    for (auto it = fieldLists.cbegin(); it != fieldLists.cend(); ++it)
        form->setProperty(it.key().toLatin1().constData(), it.value());
    for (auto it = listLines.cbegin(); it != listLines.cend(); ++it) {
        for (QObject* o : index.value(it.key())) {
            if (auto* list = qobject_cast<QListWidget*>(o)) {
                list->clear();
                for (const QString& line : it.value())
                    list->addItem(line);
            }
        }
    }
}

void ApplyWindowTexts(QWidget* form, const DesignState& state, const DesignContext& context, const TextResources& texts)
{
    const QString name = TextFormName(form, texts.WindowTexts);
    if (name.isEmpty())
        return;
    ApplyResolvedTexts(form, FormTextsOfLastSwitch(state, context, texts, name));
}
