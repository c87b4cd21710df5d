// The tournament page: start list, movement guide and round sheets. Its tab never shows.

#include "app/Unit1.h"

#include "ui/stringgrid.h"

void TForm1::buildTournamentPage()
{
}

void TForm1::FormShow()
{
}

void TForm1::SetUpStringgrid(vedholt::ui::StringGrid &, QChar)
{
}

void TForm1::Button6Click()
{
}

void TForm1::Button7Click()
{
}

void TForm1::ASG3FixedCellClick(int, int)
{
}
