/*
 * Holds the names and values that purchase code shares: status strings to compare events with,
 * prices as text, and product ids. Statuses and prices are compile-time constants, while the ids
 * are ordinary members of one shared instance, so a game can overwrite them at run time. An id
 * should be replaced before a purchase reads it, since a copy taken earlier keeps the old text.
 */
#pragma once

#include <string>

#include "runtime/core/RunScope.h"

namespace bridge {

/// The statuses that answer a purchase, and the store's product ids with their prices in yuan.
struct PaymentEvent {
    static constexpr char FINISH_TRANSACTION_SUCCESS[] = "finish_transaction_success";
    static constexpr char PURCHASE_TRANSACTION_SUCCESS[] = "purchase_transaction_success";
    // A cancelled purchase has a status of its own, apart from a failed one; restoring has only
    // failure and success.
    static constexpr char PURCHASE_TRANSACTION_CANCEL[] = "purchase_transaction_cancel";
    static constexpr char PURCHASE_TRANSACTION_FAIL[] = "purchase_transaction_fail";
    static constexpr char RESTORE_TRANSACTION_FAIL[] = "restore_transaction_fail";
    static constexpr char RESTORE_TRANSACTION_SUCCESS[] = "restore_transaction_success";

    // The suffix is a slot number, not the amount: PRICE_1 is "6" and PRICE_7 is "1". Amounts also
    // repeat, as PRICE_4, PRICE_8 and PRICE_30 are all "30", so a price cannot identify a product.
    static constexpr char PRICE_1[] = "6";
    static constexpr char PRICE_2[] = "18";
    static constexpr char PRICE_3[] = "98";
    static constexpr char PRICE_4[] = "30";
    static constexpr char PRICE_5[] = "298";
    static constexpr char PRICE_6[] = "188";
    static constexpr char PRICE_7[] = "1";
    static constexpr char PRICE_8[] = "30";
    static constexpr char PRICE_12[] = "12";
    static constexpr char PRICE_13[] = "68";
    static constexpr char PRICE_14[] = "128";
    static constexpr char PRICE_15[] = "328";
    static constexpr char PRICE_16[] = "648";
    // From here on the suffix equals the amount, as in PRICE_168 and "168".
    static constexpr char PRICE_30[] = "30";
    static constexpr char PRICE_68[] = "68";
    static constexpr char PRICE_88[] = "88";
    static constexpr char PRICE_128[] = "128";
    static constexpr char PRICE_168[] = "168";
    static constexpr char PRICE_388[] = "388";
    static constexpr char NAME_8[] = "";

    static PaymentEvent& instance() { return runtime::runLong<PaymentEvent>(); }

    /// A game puts its own ids in place of those that it sells.
    std::string ID_1 = "com.toq.duradav.cash1";
    std::string ID_2 = "com.toq.duradav.cash2";
    std::string ID_3 = "com.toq.duradav.cash3";
    std::string ID_4 = "com.toq.duradav.cash4";
    std::string ID_5 = "com.toq.duradav.cash5";
    std::string ID_6 = "com.toq.duradav.cash6";
    std::string ID_7 = "com.toq.duradav.cash7";
    std::string ID_8 = "com.toq.duradav.cash8";
    // This slot has an id but no price constant above.
    std::string ID_9 = "com.toq.duradav.cash9";
    std::string ID_12 = "com.toq.duradav.cash12";
    std::string ID_13 = "com.toq.duradav.cash13";
    std::string ID_14 = "com.toq.duradav.cash14";
    std::string ID_15 = "com.toq.duradav.cash15";
    std::string ID_16 = "com.toq.duradav.cash16";
    // These ids follow the amount-named prices: ID_30 goes with PRICE_30 and ends in "cash30".
    std::string ID_30 = "com.toq.duradav.cash30";
    std::string ID_68 = "com.toq.duradav.cash68";
    std::string ID_88 = "com.toq.duradav.cash88";
    std::string ID_128 = "com.toq.duradav.cash128";
    std::string ID_168 = "com.toq.duradav.cash168";
    std::string ID_388 = "com.toq.duradav.cash388";
};

}  // namespace bridge
