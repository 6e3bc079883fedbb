/*
 * Builds a small workbook of activities, one salary scale and the messages a turn can raise, then
 * gives derived tests the steps to live through a chosen month. A test adds its own events or
 * activities first, takes a home and work through the confirming dialogs, and then runs the turn.
 * The rows, the player and the screen are shared by these steps, so each helper works on what the
 * previous one left behind.
 */
#pragma once

#include "life/managers/RoleManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/WrokParameter.h"
#include "tests/life/support/LifeTest.h"

namespace support {

/// A life with somewhere to live, work and borrow, and with the turn's fixed messages, each titled with its id.
class TurnTest : public LifeTest {
protected:
    static constexpr int kFlat = 60;
    static constexpr int kLoan = 64;
    static constexpr int kHouse = 70;
    static constexpr int kClerk = 120;
    static constexpr int kShop = 132;

    TurnTest() {
        using namespace life;
        // The price of 600 is exactly the sum settleAndTake hands out, so the two numbers have to
        // change together.
        activity(kFlat, ActivityType::Rental, "单间", {{ActivityCol::Costs, "11-0*10-600"}, {ActivityCol::Factor, 1}});
        // The amount and the award name the same 12000; if only one is changed, she receives a
        // different sum from the one the loan records.
        activity(kLoan, ActivityType::Loan, "贷款",
                 {{ActivityCol::Costs, "11-0"},
                  {ActivityCol::Result, ActivityResult::OwnedCopy},
                  {ActivityCol::LoanYears, 1},
                  {ActivityCol::Amount, 12000},
                  {ActivityCol::Awards, "10-12000"}});
        activity(kHouse, ActivityType::Property, "小楼",
                 {{ActivityCol::Costs, "11-0*10-100000"},
                  {ActivityCol::Result, ActivityResult::OwnedCopy},
                  {ActivityCol::OffersLoan, 1},
                  {ActivityCol::LoanYears, 10},
                  {ActivityCol::Factor, 2},
                  {ActivityCol::Flag, PropertyKind::Home}});
        // The clerk and the shop both use salary scale 1, the single row written to the salaries
        // sheet below.
        activity(kClerk, ActivityType::Job, "文员", {{ActivityCol::Costs, "11-0"}, {ActivityCol::SalaryScale, 1}});
        activity(kShop, ActivityType::Business, "花店", {{ActivityCol::Costs, "11-0"}, {ActivityCol::SalaryScale, 1}});
        // Both retirement ages are 60, so this scale has no years between early and ordinary
        // retirement.
        workbook.set(Sheet::Salaries, 1,
                     {{SalaryCol::Base, 3000}, {SalaryCol::EarlyRetirementAge, 60}, {SalaryCol::RetirementAge, 60}});

        for (const int id : {MessageId::JobLostHomeless, MessageId::Retired, MessageId::RetiredHomeless,
                             MessageId::OwnerRetires, MessageId::HusbandDied, MessageId::GrandWedding,
                             MessageId::FineWedding, MessageId::SimpleWedding, MessageId::HusbandSupport}) {
            workbook.set(Sheet::Messages, id, {{MessageCol::Name, "message " + std::to_string(id)}});
        }
        // Salary and pension get a diary text but no title, so isMessageShown cannot find them.
        workbook.set(Sheet::Messages, MessageId::Salary, {{MessageCol::Diary, "发薪"}});
        workbook.set(Sheet::Messages, MessageId::Pension, {{MessageCol::Diary, "退休金"}});
    }

    // Type and name go in first and the caller's cells follow into the same row, which relies on a
    // second set adding to the row.
    void activity(int id, int type, const char* name, TestWorkbook::Cells cells = {}) {
        workbook.set(life::Sheet::Activities, id, {{life::ActivityCol::Type, type}, {life::ActivityCol::Name, name}});
        workbook.set(life::Sheet::Activities, id, cells);
    }
    /// An event that is certain in that month, at any age.
    void event(int id, int type, int form, int month, TestWorkbook::Cells cells = {}) {
        using namespace life;
        workbook.set(Sheet::Events, id,
                     {{EventCol::Type, type},
                      {EventCol::Name, "event " + std::to_string(id)},
                      {EventCol::Ages, "0-120"},
                      {EventCol::Month, month},
                      {EventCol::Form, form},
                      {EventCol::Chance, 100}});
        // Written after the defaults, so a test can narrow the ages or lower the chance.
        workbook.set(Sheet::Events, id, cells);
    }

    // Stops at the dialog, for tests that look at it or answer it themselves.
    static void start(int activityId) { life::WrokManage::instance().addRunID(activityId); }
    /// Starts the activity and confirms it.
    void perform(int activityId) {
        // The activity must bring up a dialog, because the next step uses it unchecked.
        start(activityId);
        dialog()->onOK();
    }
    /// Rents the flat and takes the work, which leaves no savings and nothing on the screen.
    void settleAndTake(int work) {
        set(life::Attr::Money, 600);
        perform(kFlat);
        perform(work);
        clearScreen();
    }
    /// Runs the turn that begins this month of this age, on a cleared screen.
    void runMonth(int age, int month) {
        clearScreen();
        // addMonth moves the date on by one, so the date is set one month early: age 30, month 1
        // starts from age 29, month 12, and age 30, month 5 from month 4.
        setDate(month == 1 ? age - 1 : age, month == 1 ? 12 : month - 1);
        player().addMonth();
    }

    static double money() { return value(life::Attr::Money); }
    // The bar closes the title, so looking for message 1 does not match message 12.
    bool isMessageShown(int id) { return isShown("message " + std::to_string(id) + "|"); }
};

}  // namespace support
