/*
 * Compares and hashes route data by sorting each value into a kind and handling each kind by its
 * own rule. equal() and hash() both unwrap script values, classify them with kindOf() and recurse
 * into lists and maps. They have to change together: equal values must give equal hashes, or a
 * cache would miss a key it holds.
 */
#include "routedata_p.h"

#include <QDateTime>
#include <QJSValue>
#include <QUrl>

#include <cmath>
#include <limits>

namespace
{
// Values of different kinds are unequal, and the kind is mixed into the hash.
enum class Kind {
    None,
    Null,
    Number,
    String,
    List,
    Map,
    Object,
    Other,
};

bool isNumeric(int type)
{
    switch (type) {
    // A bool counts as a number, so true equals 1 and false equals 0.
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// Data read from a script may still hold a script value; compare what it converts to.
QVariant plain(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QJSValue>()) {
        return value.value<QJSValue>().toVariant();
    }
    return value;
}

Kind kindOf(const QVariant &value)
{
    const int type = value.userType();
    if (type == QMetaType::UnknownType) {
        return Kind::None;
    }
    if (type == QMetaType::Nullptr) {
        return Kind::Null;
    }
    if (isNumeric(type)) {
        return Kind::Number;
    }
    switch (type) {
    case QMetaType::QString:
        return Kind::String;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return Kind::List;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return Kind::Map;
    default:
        break;
    }
    // A null object pointer is treated as Null, so it equals a plain null and hashes like one.
    if (QMetaType::typeFlags(type) & QMetaType::PointerToQObject) {
        return value.value<QObject *>() ? Kind::Object : Kind::Null;
    }
    return Kind::Other;
}

double numberOf(const QVariant &value)
{
    // Integers go through double as well, so beyond 2^53 neighbours can merge: 9007199254740993
    // becomes 9007199254740992. As hash() uses the same conversion, it still agrees with equal().
    const double number = value.toDouble();
    if (std::isnan(number)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return number;
}

bool numbersEqual(double a, double b)
{
    // NaN equals NaN here, or a route with such data could never be found again.
    return a == b || (std::isnan(a) && std::isnan(b));
}

template<typename Map, typename Other>
bool sameEntries(const Map &map, const Other &other)
{
    // With equal sizes and keys that occur once each, finding every entry of one side in the other
    // is enough; no second pass the other way is needed.
    if (other.size() != map.size()) {
        return false;
    }
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const auto found = other.constFind(it.key());
        if (found == other.cend() || !RouteData::equal(it.value(), found.value())) {
            return false;
        }
    }
    return true;
}

template<typename Map>
bool mapEqualTo(const Map &map, const QVariant &other)
{
    // The caller has already established that the other value is a map or a hash, so whatever is
    // not a map here is a hash.
    if (other.userType() == QMetaType::QVariantMap) {
        return sameEntries(map, other.toMap());
    }
    return sameEntries(map, other.toHash());
}

template<typename Map>
uint mapHash(const Map &map, uint seed)
{
    // Independent of the order of the entries: a hash iterates in no particular order.
    uint sum = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The key's hash seeds the value's hash, which ties each value to its key: {a: 1, b: 2}
        // and {a: 2, b: 1} add up different terms. The unsigned sum may wrap around without harm.
        sum += RouteData::hash(it.value(), qHash(it.key()));
    }
    return qHash(sum, seed);
}

uint otherHash(const QVariant &value, uint seed)
{
    // Refined for the types that have a stable hash; any other type hashes by its type alone,
    // which is correct, merely slower to search.
    switch (value.userType()) {
    case QMetaType::QUrl:
        return qHash(value.toUrl(), seed);
    case QMetaType::QByteArray:
        return qHash(value.toByteArray(), seed);
    // Date-times compare by instant: 12:00 UTC equals 13:00 at UTC+1. Hashing the milliseconds
    // since the epoch gives both the same hash, which hashing the displayed fields would not.
    case QMetaType::QDateTime:
        return qHash(value.toDateTime().toMSecsSinceEpoch(), seed);
    case QMetaType::QDate:
        return qHash(value.toDate().toJulianDay(), seed);
    case QMetaType::QTime:
        return qHash(value.toTime().msecsSinceStartOfDay(), seed);
    default:
        return qHash(value.userType(), seed);
    }
}
} // namespace

bool RouteData::equal(const QVariant &first, const QVariant &second)
{
    const QVariant a = plain(first);
    const QVariant b = plain(second);
    const Kind kind = kindOf(a);
    if (kind != kindOf(b)) {
        return false;
    }
    switch (kind) {
    case Kind::None:
    case Kind::Null:
        return true;
    case Kind::Number:
        return numbersEqual(numberOf(a), numberOf(b));
    case Kind::String:
        return a.toString() == b.toString();
    case Kind::List: {
        // A string list is converted too, so it equals a variant list with the same strings in the
        // same order.
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        if (x.size() != y.size()) {
            return false;
        }
        for (int i = 0; i < x.size(); ++i) {
            if (!equal(x.at(i), y.at(i))) {
                return false;
            }
        }
        return true;
    }
    case Kind::Map:
        if (a.userType() == QMetaType::QVariantMap) {
            return mapEqualTo(a.toMap(), b);
        }
        return mapEqualTo(a.toHash(), b);
    case Kind::Object:
        return a.value<QObject *>() == b.value<QObject *>();
    case Kind::Other:
        // The type test comes first, since the variant comparison alone might convert one side to
        // the type of the other.
        return a.userType() == b.userType() && a == b;
    }
    return false;
}

uint RouteData::hash(const QVariant &input, uint seed)
{
    const QVariant value = plain(input);
    const Kind kind = kindOf(value);
    // Gives an empty list, an empty map and a null different starting points, although none of
    // them has contents to hash.
    seed = qHash(int(kind), seed);
    switch (kind) {
    case Kind::None:
    case Kind::Null:
        return seed;
    case Kind::Number: {
        const double number = numberOf(value);
        // qHash(double) already folds -0 into 0; every NaN hashes alike.
        return std::isnan(number) ? qHash(-1, seed) : qHash(number, seed);
    }
    case Kind::String:
        return qHash(value.toString(), seed);
    case Kind::List: {
        const QVariantList list = value.toList();
        // Each result seeds the next element, so order counts: [1, 2] and [2, 1] take different
        // paths. This matches equal(), which compares by position.
        uint h = qHash(list.size(), seed);
        for (const QVariant &element : list) {
            h = hash(element, h);
        }
        return h;
    }
    case Kind::Map:
        if (value.userType() == QMetaType::QVariantMap) {
            return mapHash(value.toMap(), seed);
        }
        return mapHash(value.toHash(), seed);
    case Kind::Object:
        return qHash(value.value<QObject *>(), seed);
    case Kind::Other:
        return otherHash(value, seed);
    }
    return seed;
}
