#pragma once
// Fills a large window's stores from the tables built into the program.
#include "app/frmBigSize.h"
#include "data/TableResource.h"

inline void loadShippedTables(quorvane::frmBigSize& big) {
    quorvane::WordStores& s = big.stores();
    quorvane::LoadTable(1, 18000, s.ListViewEnglish);
    quorvane::LoadTable(2, 0, s.ListView_ArmMean);
    quorvane::LoadTable(3, 18000, s.ListView_Arm);
    quorvane::LoadTable(4, 0, s.ListView_EngMean);
    big.storesLoaded();
}
