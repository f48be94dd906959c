/*
 * Opens the transport anchor settings from the main window in German and in English and steps
 * through each system and variant, checking the layout of the dialog's tabs each time. The dialog
 * is modal, so the walk is queued on a timer first and runs while the action that opened the
 * dialog is still waiting for it to close.
 */
#include "base/recording_prompts.h"
#include "gui/main_window/main_window.h"
#include "support/shipped_resources.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Every tab of the open dialog: each control inside the dialog, no label or
// button cut short, no list that can be opened but offers nothing.
void CheckEveryTab(QDialog* d)
{
    auto* tabs = d->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        // Lets the layout of the newly chosen tab take effect before anything is measured.
        QApplication::processEvents();
        SCOPED_TRACE(tabs->tabText(t).toStdString());
        for (QWidget* w : d->findChildren<QWidget*>()) {
            // Controls on the other tabs are hidden now; each is measured when its own tab is in
            // front.
            if (!w->isVisible())
                continue;
            const std::string name = w->objectName().toStdString();
            // A widget's position is relative to its parent, so it is mapped to the dialog first:
            // a label at (10, 10) on a page at (0, 30) lies at (10, 40).
            EXPECT_TRUE(d->rect().contains(QRect(w->mapTo(d, QPoint(0, 0)), w->size()))) << name;
            if (auto* list = qobject_cast<QComboBox*>(w); list && list->isEnabled()) {
                EXPECT_GT(list->count(), 0) << name;
            }
            if (auto* l = qobject_cast<QLabel*>(w)) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << name;
            }
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                EXPECT_GE(b->width(), b->sizeHint().width()) << name;
            }
        }
    }
    tabs->setCurrentIndex(0);
}

}  // namespace

TEST(TransportAnchorSettingsGui, EverySystemAndVariantInBothLanguages)
{
    for (const char* language : {"deutsch1", "englisch1"}) {
        SCOPED_TRACE(language);
        MainWindow window{ShippedResources()};
        RecordingPrompts prompts;
        window.UsePrompts(&prompts);
        window.resize(1920, 1080);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.findChild<QAction*>(QString::fromLatin1(language))->trigger();
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("SpeedButton41")), Qt::LeftButton);
        int shown = 0;
        // Has to be queued before the action is triggered below, which does not return until the
        // dialog closes.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            auto* variants = d->findChild<QComboBox*>(QStringLiteral("ComboBox11"));
            for (int system = 1; system <= 4; ++system) {
                d->findChild<QToolButton*>(QStringLiteral("Image%1").arg(system))->click();
                for (int v = 0; v < variants->count(); ++v) {
                    variants->setCurrentIndex(v);
                    // Setting the index in code does not emit activated, which Qt keeps for a
                    // choice by the user, so it is sent by hand.
                    emit variants->activated(v);
                    SCOPED_TRACE(variants->currentText().toStdString());
                    CheckEveryTab(d);
                    ++shown;
                }
            }
            // Closes the dialog, which lets the trigger below return.
            d->reject();
        });
        window.findChild<QAction*>(QStringLiteral("Einstellungen2"))->trigger();
        EXPECT_EQ(shown, 8);  // 2 + 2 + 3 + 1 variants
    }
}
