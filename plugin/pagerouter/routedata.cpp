#include "routedata_p.h"

#include <QDateTime>
#include <QJSValue>

#include <cmath>

namespace
{
// Values that Qt's variant comparison equates across types form one kind: numbers, strings
// and what converts to and from a string (bytes, URLs). Values of different kinds are never
// equal; the hash of a kind agrees with the equality within it.
enum class Kind {
    None,
    Null,
    Scalar,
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
        return Kind::Scalar;
    }
    switch (type) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QUrl:
        return Kind::Scalar;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return Kind::List;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return Kind::Map;
    default:
        break;
    }
    if (QMetaType::typeFlags(type) & QMetaType::PointerToQObject) {
        return value.value<QObject *>() ? Kind::Object : Kind::Null;
    }
    return Kind::Other;
}

bool isNaN(const QVariant &value)
{
    const int type = value.userType();
    return (type == QMetaType::Double || type == QMetaType::Float) && std::isnan(value.toDouble());
}

bool scalarsEqual(const QVariant &a, const QVariant &b)
{
    if (isNumeric(a.userType()) && isNumeric(b.userType())) {
        // NaN equals NaN here, or a route with such data could never be found again.
        return a == b || (isNaN(a) && isNaN(b));
    }
    // Qt's comparison converts the second value to the type of the first, which is not
    // always symmetric (true equals "yes", but "yes" is not true): equal means equal both ways.
    return a == b && b == a;
}

uint numberHash(double number, uint seed)
{
    // qHash(double) already folds -0 into 0; every NaN hashes alike.
    return std::isnan(number) ? qHash(-1, seed) : qHash(number, seed);
}

// A scalar hashes by its canonical form: a number by its value, a string that reads as a
// number by that number (so "1" and 1 hash alike, as do "true" and true), any other string
// by its text. Equal scalars are a number and its string form, so they share the form.
uint scalarHash(const QVariant &value, uint seed)
{
    if (isNumeric(value.userType())) {
        return numberHash(value.toDouble(), seed);
    }
    const QString text = value.toString();
    if (text == QLatin1String("true")) {
        return numberHash(1, seed);
    }
    if (text == QLatin1String("false")) {
        return numberHash(0, seed);
    }
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber ? numberHash(number, seed) : qHash(text, seed);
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
    case Kind::Scalar:
        return scalarsEqual(a, b);
    case Kind::List: {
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
        return a.userType() == b.userType() && a == b;
    }
    return false;
}

uint RouteData::hash(const QVariant &input, uint seed)
{
    const QVariant value = plain(input);
    const Kind kind = kindOf(value);
    seed = qHash(int(kind), seed);
    switch (kind) {
    case Kind::None:
    case Kind::Null:
        return seed;
    case Kind::Scalar:
        return scalarHash(value, seed);
    case Kind::List: {
        const QVariantList list = value.toList();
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
