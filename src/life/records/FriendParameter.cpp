/*
 * Creates, saves and ages the members of the cast, and settles their deaths and events. getData()
 * builds a member and upData() fills in what is still unset; onNextMonth() then calls upData()
 * again, steps the attributes and keeps the yearly sums that the marriage code reads. Attributes
 * live in `sxList`, which has its own codec here because its keys are built from ids. Death is an
 * attribute too, so isDead() and isEventReady() read it from the same table.
 */
#include "life/records/FriendParameter.h"

#include <cmath>

#include "framework/data/FieldTable.h"
#include "life/managers/AEventManage.h"
#include "life/managers/FDManage.h"
#include "life/managers/MusicData.h"
#include "life/records/GiftParameter.h"
#include "life/state/Calendar.h"
#include "life/state/GameData.h"
#include "runtime/core/Random.h"

// Saves the attribute table as a map with keys such as "s12" for id 12, and reads it back by the
// same rule.
template <>
struct framework::FieldCodec<life::AttributeTable> {
    using Entry = FieldCodec<std::shared_ptr<life::SXParameter>>;

    static void write(runtime::CborWriter& writer, const life::AttributeTable& table) {
        writer.beginMap(table.size());
        for (const auto& [id, attribute] : table) {
            writer.text("s" + runtime::toText(id));
            Entry::write(writer, attribute);
        }
    }

    static bool read(life::AttributeTable& table, const runtime::Value& saved) {
        for (const auto& [key, attribute] : saved.map()) {
            // Foreign keys and attributes that were saved empty are passed over before table[id]
            // can create an entry, so they leave no null pointer in the table.
            if (!key.starts_with('s') || !attribute.isMap()) continue;
            const int id = runtime::toInt(runtime::toNumber(key.substr(1)));
            Entry::read(table[id], attribute);
            // The id comes from the key and the sheet is fixed, so both are set again whatever the
            // entry itself held.
            table[id]->id = id;
            table[id]->sheetsID = life::Sheet::Attributes;
        }
        return saved.isMap();
    }

    /// Each attribute is under "s" and its id.
    static const runtime::KeyForm* form() {
        static const runtime::KeyForm* const table = runtime::KeyForm::ofEntries(
            Entry::form(),
            [](std::string_view key) { return key.starts_with('s') && runtime::isDecimalKey(key.substr(1)); });
        return table;
    }
};

namespace life {
namespace {

constexpr int kEarliestDeathAge = 50;
constexpr int kDeathAgeSpread = 30;

// Each time a friendship is raised at its cap the friend lives longer, by less every time.
constexpr int kMostLifeBonuses = 10;
constexpr double kLifeBonusYears = 7;
constexpr double kLifeBonusFalloff = 0.8;

}  // namespace

std::shared_ptr<FriendParameter> FriendParameter::getData(int role) {
    auto member = std::make_shared<FriendParameter>(role);
    if (member->isChild()) {
        // The birth year must stand before upData(), which takes the age from it: a newborn starts
        // at 0.
        member->initYear = gameData().year;
        member->setSXValue(Attr::Intelligence, 0);
        member->setSXValue(Attr::EmotionalIntelligence, 0);
    }
    member->upData();
    return member;
}

void FriendParameter::savedFields(framework::FieldTable& field) {
    ParameterCore1::savedFields(field);
    field("roleCahtNum", roleCahtNum);
    field("comGift", comGift);
    field("bbNum", bbNum);
    field("appointment", appointment);
    field("mary", mary);
    field("yhID", yhID);
    field("initYear", initYear);
    field("overAge", overAge);
    field("roleOverAge", roleOverAge);
    field("gx100", gx100);
    field("fatherKeyID", fatherKeyID);
    field("lookAdNum", lookAdNum);
    field("zfNum", zfNum);
    field("gx12", gx12);
    field("yh12", yh12);
    field("qmd", qmd);
    field("lgGZ", lgGZ);
    field("maryMonth", maryMonth);
    field("giftList", giftList);
    field("sxList", sxList);
    field("gxList12", gxList12);
    field("xfList", xfList);
    field("allNumSX", allNumSX);
}

void FriendParameter::loadData(const runtime::Value& source) {
    ParameterCore1::loadData(source);
    // Other code, such as getAllGiftList(), uses each gift without a null test.
    std::erase(giftList, nullptr);
}

bool FriendParameter::isBoy() const {
    return getType() == RoleSex::Male || (isChild() && getSXValue(Attr::Sex) == ChildSex::Son);
}

std::shared_ptr<FriendParameter> FriendParameter::getFather() const {
    return FDManage::instance().getFriendParameterKeyID(fatherKeyID);
}

void FriendParameter::upData() {
    if (isChild()) setSXValue(Attr::Age, runtime::toInt(gameData().year - initYear));
    // Zero means not yet given for the key and the death age alike, so repeated calls keep the
    // first values. A draw of 0.5 gives a death age of 65.
    if (keyID == 0) keyID = gameData().getKeyID();
    if (overAge == 0) overAge = runtime::toInt(runtime::randomReal() * kDeathAgeSpread + kEarliestDeathAge);
}

// The order matters: the month's counters are cleared, ages are set, and attributes step before
// the relationship is added to `gx12`. A dead member's attributes stand still.
void FriendParameter::onNextMonth() {
    comGift = 0;
    roleCahtNum = appointment = bbNum = zfNum = 0;
    upData();
    if (isEventReady()) {
        for (const auto& [attributeId, attribute] : sxList) {
            // A parent's or friend's own relation attribute is left out of the monthly step; a
            // child's takes it.
            if (isSXNext(attributeId)) attribute->onNextMonth();
        }
    }
    gx12 = runtime::toInt(static_cast<double>(gx12) + getGXValue1());

    const int month = gameData().month;
    if (month == Month::January && isBoyFriend() && isMary()) closeMarriageYear();
    // A sum of 600 gives 50. The next January's closeMarriageYear() counts this value in the
    // husband's happiness.
    if (month == Month::December) qmd = gx12 / kMonthsPerYear;
}

// `year` is the player's age, so the sheet holds the difference: an offset of 3 makes the member
// 33 when she is 30.
int FriendParameter::getAge() const { return getSheetInt(RoleCol::AgeOffset) + gameData().year; }

int FriendParameter::getOverAge() const {
    int bonus = 0;
    for (int count = 1; count <= std::min(gx100, kMostLifeBonuses); ++count) {
        // The first steps add 5.6, 4.48 and about 3.58 years, but the running bonus is made whole
        // each time, so no fraction carries over.
        bonus = runtime::toInt(bonus + kLifeBonusYears * std::pow(kLifeBonusFalloff, count));
    }
    return overAge + bonus;
}

bool FriendParameter::isOver() const { return (isFriend() && getAge() >= getOverAge()) || isDead(); }

void FriendParameter::addOver() {
    setSXValue(Attr::Dead, 1);
    // A child's age is in its attribute, while getAge() works from the sheet's offset.
    roleOverAge = isChild() ? runtime::toInt(getSXValue(Attr::Age)) : getAge();
    if (isMary()) endMarriage(Marriage::Widowed);
    MusicData::addEffectFlow(MusicData::die);
}

void FriendParameter::addNoOver() {
    setSXValue(Attr::Dead, 0);
    roleOverAge = 0;
}

IdList FriendParameter::getAllEventList() const {
    IdList events = getEventArray();
    if (isMary() || isGirlFriend()) {
        // The table is keyed by role id; a role without an entry keeps just its own events.
        const auto& byRole = AEventManage::instance().roleMaryEventListID;
        if (const auto found = byRole.find(id); found != byRole.end()) append(events, found->second);
    } else {
        append(events, getEventArray2());
    }
    return events;
}

}  // namespace life
