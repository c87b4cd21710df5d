#pragma once

// A main window as the program shows it at start, for window tests.

#include "app/FHelp.h"
#include "app/Unit1.h"

#include <QTest>

#include <memory>

namespace vedholt::testing {

struct MainWindow
{
    MainWindow()
        : form(std::make_unique<TForm1>())
        , news(std::make_unique<TForm2>(form.get()))
    {
        form->setNewsWindow(news.get());
        form->show();
        form->activateWindow();
        ready = QTest::qWaitForWindowActive(form.get());
    }
    ~MainWindow()
    {
        news.reset();
        form.reset();
    }

    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> news;
    bool ready = false;
};

} // namespace vedholt::testing
