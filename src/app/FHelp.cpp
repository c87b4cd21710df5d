#include "app/FHelp.h"

#include "ui/fonts.h"
#include "ui/memo.h"

#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace vedholt;

TForm2::TForm2(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setWindowTitle(u"Nyheder/Programmeringslog"_s);
    setFont(ui::pixelFont(u"Tahoma"_s, 13));
    setFixedSize(682, 849);

    Memo1 = new ui::Memo(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, Qt::yellow);
    Memo1->setPalette(palette);
    // The third line quotes a button's caption and has no closing quote.
    Memo1->SetText(u"2021-08-21\r\n"
                   u"*Indsætter nu korrekt farve på hjertere og rudere\r\n"
                   u"*Præformatteret felt indsættes ved at markere feltet og trykke på knappen "
                   u"\"Præformatter markeret tekst\r\n"
                   u"2021-07-31\r\n"
                   u"*Indsætter nu <br> i html-kode\r\n"_s);
}

namespace {

// The window system's frame around a window's client area, as far as it has told us.
QMargins frameMargins(const QWidget &window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom() };
}

} // namespace

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred on the screen at every opening, frame included. Before the first showing the window
    // system has not told us our frame yet, so the main window's stands in for it. A screen shorter
    // than the window keeps the title bar on it, where the window can still be grabbed. The client
    // area is placed, not the frame: before a window is mapped, X11 reads a position as the client's.
    const QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen *screen = main ? main->screen() : this->screen();
    if (!screen)
        return;
    QMargins frame = frameMargins(*this);
    if (frame.isNull() && main)
        frame = frameMargins(*main);
    const QRect available = screen->availableGeometry();
    const QSize outer = size().grownBy(frame);
    const QPoint frameTopLeft(
        std::max(available.left(), available.left() + (available.width() - outer.width()) / 2),
        std::max(available.top(), available.top() + (available.height() - outer.height()) / 2));
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // Only the close button and Alt+F4 close the news window; Escape is a key like any other.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
