// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <utility>

namespace halvory::testing {

QString NameOf(ControlId id) {
    return QString::fromLatin1(EntryOf(id).Name);
}

QStringList NamesOf(std::initializer_list<ControlId> ids) {
    QStringList names;
    for (const ControlId id : ids) {
        names.push_back(NameOf(id));
    }
    return names;
}

QWidget* WindowDriver::Control(ControlId id) const {
    auto* control = window_.Control(id);
    if (control == nullptr) {
        ADD_FAILURE() << "the main window has not built " << EntryOf(id).Name;
    }
    return control;
}

namespace {

template <typename Widget> Widget* As(QWidget* control, ControlId id) {
    auto* widget = qobject_cast<Widget*>(control);
    if (control != nullptr && widget == nullptr) {
        ADD_FAILURE() << EntryOf(id).Name << " is not a " << Widget::staticMetaObject.className();
    }
    return widget;
}

} // namespace

QLineEdit* WindowDriver::Box(ControlId id) const {
    return As<QLineEdit>(Control(id), id);
}

QPushButton* WindowDriver::Button(ControlId id) const {
    return As<QPushButton>(Control(id), id);
}

QLabel* WindowDriver::Label(ControlId id) const {
    return As<QLabel>(Control(id), id);
}

bool WindowDriver::Shown(ControlId id) const {
    QWidget* control = Control(id);
    return control != nullptr && control->isVisible();
}

void WindowDriver::ClickInto(ControlId id) {
    QLineEdit* box = Box(id);
    if (box == nullptr) {
        return;
    }
    if (!UserCanClick(box)) {
        ADD_FAILURE() << EntryOf(id).Name << " is hidden or covered: no user can click into it";
        return;
    }
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    if (QApplication::focusWidget() != box) {
        ADD_FAILURE() << "a click did not put the focus in " << EntryOf(id).Name;
    }
}

void WindowDriver::FillRating(const QString& voltage, const QString& current,
                              const QString& frequency) {
    TypeInto(ControlId::Text1, voltage);
    TypeInto(ControlId::Text2, current);
    TypeInto(ControlId::Text3, frequency);
}

void WindowDriver::TypeInto(ControlId id, const QString& text) {
    ClickInto(id);
    if (QApplication::focusWidget() != Box(id)) {
        return;
    }
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Backspace);
    Type(text);
}

void WindowDriver::Type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void WindowDriver::PressEnter() {
    PressKey(Qt::Key_Return);
}

void WindowDriver::PressKeypadEnter() {
    PressKey(Qt::Key_Enter, Qt::KeypadModifier);
}

void WindowDriver::PressTab() {
    PressKey(Qt::Key_Tab);
}

void WindowDriver::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &window_, key, modifiers);
}

bool WindowDriver::UserCanClick(const QWidget* control) const {
    if (!control->isVisible()) {
        return false;
    }
    // Qt Test delivers a click to the widget it is given; a user's lands on
    // whatever lies in front at that place.
    const QWidget* surface = window_.centralWidget();
    const QPoint centre = control->mapTo(surface, control->rect().center());
    return surface->childAt(centre) == control;
}

void WindowDriver::Click(ControlId id) {
    QPushButton* button = Button(id);
    if (button == nullptr) {
        return;
    }
    if (!UserCanClick(button)) {
        ADD_FAILURE() << EntryOf(id).Name << " is hidden or covered: no user can click it";
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void WindowDriver::DoubleClickAt(const QPoint& surfacePosition) {
    QWidget* surface = window_.centralWidget();
    QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, surfacePosition);
}

void WindowDriver::PressAlt(Qt::Key letter) {
    PressKey(letter, Qt::AltModifier);
    const auto buttons = window_.findChildren<QPushButton*>();
    const bool released = QTest::qWaitFor(
        [&] {
            return std::none_of(buttons.begin(), buttons.end(),
                                [](const QPushButton* b) { return b->isDown(); });
        },
        2000);
    if (!released) {
        ADD_FAILURE() << "an access key left its button pressed";
    }
}

QString WindowDriver::FocusName() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

QStringList WindowDriver::ShownControls() const {
    QStringList names;
    for (const QWidget* child :
         window_.centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->objectName().isEmpty()) {
            names.push_back(child->objectName());
        }
    }
    return Sorted(names);
}

bool WindowDriver::Centred() const {
    const QRect screen = window_.screen()->geometry();
    const QRect outer = window_.frameGeometry();
    return outer.left() == screen.left() + (screen.width() - outer.width()) / 2 &&
           outer.top() == screen.top() + (screen.height() - outer.height()) / 2;
}

QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

void WindowDriver::WalkTo(Page page) {
    WalkOn(Page::Rating, page);
    ExpectOn(page);
}

void WindowDriver::ContinueTo(Page page) {
    WalkOn(window_.CurrentPage(), page);
    ExpectOn(page);
}

void WindowDriver::ExpectOn(Page page) const {
    if (window_.CurrentPage() != page) {
        ADD_FAILURE() << "the walk stopped short of page " << static_cast<int>(page) << ": "
                      << Status().toStdString();
    }
}

// Each step takes the example design from one page to the next; the pages
// are in the order of the design.
void WindowDriver::WalkOn(Page from, Page to) {
    for (Page at = from; at < to; at = static_cast<Page>(static_cast<int>(at) + 1)) {
        switch (at) {
        case Page::Rating:
            TypeInto(ControlId::Text1, ExampleDesign::Voltage);
            PressEnter();
            Type(ExampleDesign::Current);
            PressEnter();
            Type(ExampleDesign::Frequency);
            PressEnter();
            Click(ControlId::Command5);
            break;
        case Page::Assumptions:
            Click(ControlId::Command11);
            break;
        case Page::Conductor:
            TypeInto(ControlId::Text9, ExampleDesign::NominalDiameter);
            PressEnter();
            Type(ExampleDesign::CoatedDiameter);
            PressEnter();
            break;
        case Page::Window:
            Type(ExampleDesign::WindowArea); // the focus is in Text7 on entry
            PressEnter();
            break;
        case Page::Result:
            break;
        }
    }
}

LargerFontScope::LargerFontScope(double factor) : earlier_(QApplication::font()) {
    QFont larger = earlier_;
    larger.setPointSizeF(earlier_.pointSizeF() * factor);
    QApplication::setFont(larger);
}

LargerFontScope::~LargerFontScope() {
    QApplication::setFont(earlier_);
}

ShownWindow::ShownWindow(ReportOpener& opener, StatusBar::Clock clock)
    : Window(opener, nullptr, std::move(clock)) {
    Window.show();
    Active = QTest::qWaitForWindowActive(&Window);
}

void WindowTest::SetUp() {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
}

} // namespace halvory::testing
