/*
 * Builds the message text for a failed list transfer and for values outside their range. The
 * failing code and position come from the BatchResult; the position is looked up in the list for
 * the parameter's name, and the pieces are joined into one string.
 */
#include "zktools/forms/transfer_messages.h"

#include <optional>
#include <string_view>

#include "zktools/forms/stat_label.h"

namespace nvforms {

namespace {

// Converts a UTF-8 view with its explicit length, so no terminating null is needed.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Empty when the failed position names no entry in the list.
QString NameAt(const VarTableList& list, BatchResult result) {
    const std::optional<std::string_view> name =
        DataProcess::NameAt(list, BatchFailedPosition(result));
    return name ? Text(*name) : QString();
}

} // namespace

// Only a verify failure names the parameter; every other code gives its Stat label alone.
QString TransferFailureText(BatchResult result, const VarTableList& list,
                            const QString& verifyPrefix) {
    const StatCode code = BatchFailedCode(result);
    if (code != VerifyFailed)
        return StatLabel(code);
    return verifyPrefix + NameAt(list, result);
}

QString SendFailureText(BatchResult result, const VarTableList& list, const QString& verifyPrefix,
                        const QString& holder) {
    // The parameters before the failing one went out, and the failing one may have gone
    // out in part (one of its two words, or all of it before its read-back failed).
    const QString name = NameAt(list, result);
    // Without a name, " at " is left out, giving "The send stopped: ".
    const QString where = name.isEmpty() ? QString() : QStringLiteral(" at ") + name;
    return TransferFailureText(result, list, verifyPrefix) + QStringLiteral("\nThe send stopped") +
           where + QStringLiteral(": ") + holder +
           QStringLiteral(" may now hold part of the new set. Send the set again.");
}

// One line per out-of-range value under the heading; an empty list gives the heading alone.
QString OutOfRangeText(const QString& heading,
                       const std::vector<DataProcess::OutOfRange>& outside) {
    QString text = heading;
    for (const DataProcess::OutOfRange& value : outside) {
        text += QLatin1Char('\n') + Text(value.Name) + QStringLiteral(" = ") +
                Text(value.ValueText) + QStringLiteral(" (Range: ") + Text(value.RangeText) +
                QLatin1Char(')');
    }
    return text;
}

} // namespace nvforms
