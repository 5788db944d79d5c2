#include "LoadAllTables.h"

#include "LoadDataFile.h"
#include "TableResource.h"
#include "app/frmBigSize.h"
#include "app/frmSplash.h"
#include "auxiliary/Errors.h"
#include "platform/Services.h"

#include <QLabel>

namespace quorvane {

namespace {

constexpr std::uint32_t kHeadwordRowCap = 18000;

void step(frmSplash& splash, const char* caption, int table, std::uint32_t cap, WordStore& store) {
    splash.lbl_Load->setText(QString::fromLatin1(caption));
    splash.lbl_Load->repaint();
    try {
        LoadTable(table, cap, store);
    } catch (const TableError& e) {
        ShowError(kFatalError, QStringLiteral("%1   %2").arg(e.number).arg(QString::fromStdString(e.what())));
    }
}

} // namespace

void LoadAllTables(frmSplash& splash, frmBigSize& big) {
    WordStores& s = big.stores();
    step(splash, "15%   Loading ...", 1, kHeadwordRowCap, s.ListViewEnglish);
    step(splash, "40%   Loading ...", 2, 0, s.ListView_ArmMean);
    step(splash, "75%   Loading ...", 3, kHeadwordRowCap, s.ListView_Arm);
    step(splash, "100%   Loading ...", 4, 0, s.ListView_EngMean);
    big.storesLoaded();
    services().process->pause(1000);
    big.show();
    splash.hide();
}

} // namespace quorvane
