// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windowtest.h"

#include "app/LanguageChoice.h"

#include "ui/controls.h"

namespace vedholt::testing {

// Only visible tabs match, and the first match is clicked at the centre of its rectangle. QFAIL
// returns from this function and marks the test failed.
void clickTab(ui::PageControl *pages, const QString &caption)
{
    ui::TabStrip *strip = pages->tabBar();
    for (int i = 0; i < strip->count(); ++i) {
        if (strip->isTabVisible(i) && strip->tabText(i) == caption) {
            QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(i).center());
            return;
        }
    }
    QFAIL("no such tab");
}

// The news window takes form as its constructor argument and is handed to form before showing.
// ready is true only once form becomes the active window.
MainWindow::MainWindow()
    : form(std::make_unique<TForm1>())
    , news(std::make_unique<TForm2>(form.get()))
{
    form->setNewsWindow(news.get());
    form->show();
    form->activateWindow();
    ready = QTest::qWaitForWindowActive(form.get());
}

// The news window is destroyed before form, in reverse order of creation.
MainWindow::~MainWindow()
{
    news.reset();
    form.reset();
}

// The recorders exist before the window is built, so any box shown while it starts is recorded.
void WindowTest::openWindow()
{
    boxes = std::make_unique<BoxRecorder>();
    unansweredDialogs = std::make_unique<DialogRecorder>();
    // the article's language another test chose is not this one's: its blocks follow the window's
    app::storeArticleLanguage(std::nullopt);
    window = std::make_unique<MainWindow>();
    form = window->form.get();
    news = window->news.get();
    QVERIFY(window->ready);
}

// The window goes before the recorders, so boxes shown while it closes are still recorded.
void WindowTest::closeWindow()
{
    window.reset();
    unansweredDialogs.reset();
    boxes.reset();
    form = nullptr;
    news = nullptr;
}

} // namespace vedholt::testing
