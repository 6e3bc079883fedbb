/*
 * Declares the row checks with one common signature, so that checkWorkbook() can call them through
 * a table indexed by sheet. They return nothing and report through the row they are given.
 */
#pragma once

#include "tools/workbook/check/CheckedRow.h"

// One check for a filled row of each sheet.

namespace workbook {

void checkAttribute(const CheckedRow& row);
void checkConfig(const CheckedRow& row);
void checkGift(const CheckedRow& row);
void checkSummaryLine(const CheckedRow& row);
void checkAchievement(const CheckedRow& row);

void checkActivity(const CheckedRow& row);
void checkSalaryScale(const CheckedRow& row);
void checkMenu(const CheckedRow& row);

void checkEvent(const CheckedRow& row);
void checkMessage(const CheckedRow& row);

void checkRole(const CheckedRow& row);
void checkCastJob(const CheckedRow& row);
void checkChat(const CheckedRow& row);
// Serves two sheets, so it stands twice in that table.
void checkTalk(const CheckedRow& row);
void checkQuestion(const CheckedRow& row);

}  // namespace workbook
