// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The double-dummy table under the deal and "Spil → Indsæt dobbelt dummy".

#include "app/DoubleDummyPanel.h"
#include "app/Unit1.h"

#include "ui/controls.h"
#include "ui/edit.h"
#include "ui/memo.h"
#include "ui/messages.h"

using namespace vedholt;

namespace {

deal::DealFields dealFieldsOf(const TForm1 &form)
{
    deal::DealFields fields;
    for (int n = deal::DealFields::First; n <= deal::DealFields::Last; ++n)
        fields[n] = form.dealEdit(n)->Text();
    return fields;
}

} // namespace

void TForm1::buildDoubleDummy()
{
    // The free part of the deal page, under the hands; labels only, so the focus order stays as it is.
    DoubleDummy1 = new app::DoubleDummyPanel(Panel1);
    DoubleDummy1->setGeometry(16, 450, 389, 195);
    for (int n = 17; n <= 38; ++n) {
        if (n <= 32 || n >= 37)
            connect(dealEdit(n), &QLineEdit::textChanged, this, ui::guarded(this, &TForm1::DealChanged));
    }
    DealChanged();
}

void TForm1::DealChanged()
{
    DoubleDummy1->setDeal(dealFieldsOf(*this));
}

void TForm1::Indstdobbeltdummy1Click()
{
    const app::DoubleDummyPanel::Block block = DoubleDummy1->blockFor(dealFieldsOf(*this));
    if (block.lines.isEmpty()) {
        ui::ShowMessage(block.reason);
        return;
    }
    Memo2->Lines().AddStrings(block.lines);
}
