#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "life/records/Fwd.h"

namespace framework {
class FieldTable;
}

namespace life {

/// One item of a list of costs, conditions or awards. A cell packs them as "id-value-marker-rate*id-value...".
/// A person tests, consumes and applies such lists; see FriendParameter.
struct DataA {
    static constexpr std::string_view S = "s";           ///< sets the attribute
    static constexpr std::string_view F = "f";           ///< a loss
    static constexpr std::string_view C = "c";           ///< times the player's attribute `rate`
    static constexpr std::string_view ROLE = "role";     ///< sets the attribute of the cast member of role `rate`
    static constexpr std::string_view ROLE_M = "roleM";  ///< sets the attribute of the event's cast member
    static constexpr std::string_view MIX = "<";         ///< met below the value; with `rate` 1 an alternative
    static constexpr std::string_view MAX = ">";         ///< like no marker
    static constexpr std::string_view SAME = "=";        ///< met at exactly the value
    static constexpr std::string_view LOG = "log";       ///< met once activity `id` has run this often
    static constexpr std::string_view SX = "sx";         ///< grows by `value5` a year from age `value6`
    static constexpr std::string_view HD = "hd";         ///< like no marker
    static constexpr std::string_view EXP = "exp";       ///< met with this much experience in job `id`

    static constexpr std::string_view kDefaultVerb = "增加";

    /// Parses a cell. An empty one gives a single blank item, which is never met and gives nothing.
    static DataList getNewArrayObject(std::string_view text);
    static DataA getID_Value(int id, double value);
    /// Multiplies every value.
    static void setDataArray2(DataList& list, double factor = 0.5);

    /// Works the marker into the value; parsing runs it once.
    void init();
    /// The years that an "sx" item has grown for.
    int getSXValueID() const;

    /// True when it names no attribute or has no number for a value.
    bool isBlank() const { return id == 0 || value != value; }
    /// False for the items that only test, and so cannot be spent.
    bool isAmount() const { return type != MIX && type != SAME && type != LOG && type != EXP; }
    /// A "<" item that passes its whole list when it is met.
    bool isAlternative() const { return type == MIX && rate == 1; }
    /// The value as it is applied: cut toward zero.
    Money wholeValue() const;

    /// The value as a text, and with its sign.
    std::string getValueText() const;
    std::string getValue() const;
    /// The value as this attribute shows it: an activity's name, or a money text.
    std::string getValue2(const SXParameter& attribute) const;
    std::string getSXName() const;
    /// The verb and the item's text: black when the player meets the item, else red.
    static std::string getAddDataASXString(const DataA& item, std::string_view verb = kDefaultVerb);
    /// The same, black when this person, whom the item is tested on, meets it.
    static std::string getAddDataASXString(const DataA& item, std::string_view verb, FriendParameter& person);
    /// The same as a line of its own; nothing for a value of 0 or a hidden attribute.
    std::string getSXTJNameString(std::string_view verb = kDefaultVerb) const;
    std::string getSXTJNameString(std::string_view verb, FriendParameter& person) const;

    void savedFields(framework::FieldTable& field);

    int id = 0;
    /// Not-a-number when the item has no value.
    double value = std::numeric_limits<double>::quiet_NaN();
    /// The marker.
    std::string type;
    int rate = 0;
    int value5 = 0;
    int value6 = 0;
    int logValue = 0;
    /// The item's fields as they were written.
    std::vector<std::string> arr;
};

}  // namespace life
