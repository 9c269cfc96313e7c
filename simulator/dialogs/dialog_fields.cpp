/*
 * Builds the entries that bind dialog controls to program variables, and moves values between
 * those variables and the controls' texts. The factory functions fill a DialogField with a control
 * id, a kind, a pointer to an int, double or string, and optional range or length limits.
 * FieldText turns a value into text. ParseFieldText reads a text back and refuses a non-number, an
 * out-of-range number or an overlong text with a message naming the control. SaveDialog parses
 * every enabled field before it stores any of them, then runs the dialog's OnOK.
 */
#include "dialog_fields.h"

#include <cmath>
#include <limits>

#include "messages.h"
#include "number_text.h"
#include "simulator_strings.h"
#include "string_table.h"

namespace {

DialogField Make(int controlId, FieldKind kind, FieldValue value) {
    DialogField field;
    field.controlId = controlId;
    field.kind = kind;
    field.value = value;
    return field;
}

// Turns on the range check; messageId chooses the message CheckNumber fills with the bounds.
DialogField Ranged(DialogField field, double min, double max, int messageId) {
    field.ranged = true;
    field.min = min;
    field.max = max;
    field.messageId = messageId;
    return field;
}

// A string-table text filled with checked arguments; the raw text when they do not fit it.
template <class... Args>
std::string Message(int id, const Args&... args) {
    const std::string format = LoadResString(id);
    // FormatText gives nothing when the arguments do not fit the text, so the unfilled
    // string-table text is shown instead.
    return FormatText(format, args...).value_or(format);
}

// Ints, and the doubles shown as ints, are read as whole numbers.
bool ReadsWholeNumber(const DialogField& field) {
    return std::holds_alternative<int*>(field.value) || field.kind == FieldKind::kIntAsDouble;
}

ExchangeStatus CheckNumber(const DialogField& field, double number) {
    // Both bounds are accepted. A field without a range passes any finite number.
    if (!field.ranged || (number >= field.min && number <= field.max)) return {};
    // The integer message gets whole bounds, so a range of 1 to 12 shows as "1" and "12" rather
    // than as doubles.
    if (field.messageId == kStrIntegerRange)
        return ExchangeStatus::Refused(
            field.controlId,
            Message(field.messageId, static_cast<int>(field.min), static_cast<int>(field.max)));
    return ExchangeStatus::Refused(field.controlId, Message(field.messageId, field.min, field.max));
}

ExchangeStatus CheckText(const DialogField& field, std::string_view text) {
    // A maxLength of zero or less means no limit. Length is counted in bytes, so with maxLength 8
    // a 9-byte text is refused.
    if (field.maxLength > 0 && text.size() > static_cast<std::size_t>(field.maxLength))
        return ExchangeStatus::Refused(field.controlId, Message(kStrTextTooLong, field.maxLength));
    return {};
}

}  // namespace

DialogField IntField(int controlId, int* value) {
    return Make(controlId, FieldKind::kEdit, value);
}

DialogField IntField(int controlId, int* value, int min, int max) {
    return Ranged(Make(controlId, FieldKind::kEdit, value), min, max, kStrIntegerRange);
}

// Stores an int but checks it against real bounds and uses the number-range message.
DialogField IntFieldRealRange(int controlId, int* value, double min, double max) {
    return Ranged(Make(controlId, FieldKind::kEdit, value), min, max, kStrNumberRange);
}

DialogField DoubleField(int controlId, double* value) {
    return Make(controlId, FieldKind::kEdit, value);
}

DialogField DoubleField(int controlId, double* value, double min, double max) {
    return Ranged(Make(controlId, FieldKind::kEdit, value), min, max, kStrNumberRange);
}

DialogField IntAsDoubleField(int controlId, double* value) {
    return Make(controlId, FieldKind::kIntAsDouble, value);
}

DialogField IntAsDoubleField(int controlId, double* value, double min, double max) {
    // Truncating the bounds matches the whole numbers the field reads and shows; 0.5..10.9 becomes
    // 0..10.
    return Ranged(Make(controlId, FieldKind::kIntAsDouble, value), std::trunc(min), std::trunc(max),
                  kStrNumberRange);
}

DialogField TextField(int controlId, std::string* value, int maxLength) {
    DialogField field = Make(controlId, FieldKind::kEdit, value);
    field.maxLength = maxLength;
    field.messageId = kStrTextTooLong;
    return field;
}

DialogField CheckField(int controlId, int* value) {
    return Make(controlId, FieldKind::kCheck, value);
}

// A radio group is addressed by its first button's id, and the chosen index is kept as an int.
DialogField RadioField(int firstControlId, int* value) {
    return Make(firstControlId, FieldKind::kRadio, value);
}

DialogField ComboIndexField(int controlId, int* value) {
    return Make(controlId, FieldKind::kCombo, value);
}

DialogField ComboTextField(int controlId, std::string* value, int maxLength) {
    // Only the kind differs from a text field; the length check is the same.
    DialogField field = TextField(controlId, value, maxLength);
    field.kind = FieldKind::kCombo;
    return field;
}

bool HoldsText(const DialogField& field) {
    return std::holds_alternative<std::string*>(field.value);
}

ExchangeStatus ExchangeStatus::Refused(int controlId, std::string message) {
    ExchangeStatus status;
    status.ok = false;
    status.controlId = controlId;
    status.message = std::move(message);
    return status;
}

std::string FieldText(const DialogField& field) {
    if (const auto* text = std::get_if<std::string*>(&field.value)) return **text;
    if (const auto* number = std::get_if<double*>(&field.value)) {
        // An int-shown double is truncated and clamped to the int range before the cast, because
        // casting an out-of-range double is undefined. So 3e10 shows as 2147483647 and -2.7 shows
        // as "-2". A NaN shows as the int maximum, since fmin ignores a NaN argument.
        if (field.kind != FieldKind::kIntAsDouble) return NumberText(**number);
        const double limited =
            std::fmax(std::fmin(std::trunc(**number), std::numeric_limits<int>::max()),
                      std::numeric_limits<int>::min());
        return std::to_string(static_cast<int>(limited));
    }
    return std::to_string(*std::get<int*>(field.value));
}

ExchangeStatus ParseFieldText(const DialogField& field, std::string_view text, double* number) {
    // Text fields only get the length check, and *number is left as it was.
    if (HoldsText(field)) return CheckText(field, text);
    double value = 0;
    // Int fields and int-shown doubles go through IntegerFromText; other doubles must parse as
    // finite numbers. Each failure has its own message.
    if (ReadsWholeNumber(field)) {
        const std::optional<int> whole = IntegerFromText(text);
        if (!whole)
            return ExchangeStatus::Refused(field.controlId, LoadResString(kStrEnterInteger));
        value = *whole;
    } else if (const std::optional<double> finite = FiniteNumberFromText(text)) {
        value = *finite;
    } else {
        return ExchangeStatus::Refused(field.controlId, LoadResString(kStrEnterNumber));
    }
    ExchangeStatus status = CheckNumber(field, value);
    // A refused value leaves *number untouched, and a null pointer only validates.
    if (status && number) *number = value;
    return status;
}

namespace {

// An edit still showing the text of its field's value was left alone: its value stays as it
// is, every digit that the text does not show included.
bool StillShown(const DialogField& field, std::string_view text) {
    // Compares against the text the current value renders to. If the user left a double alone,
    // storing the rounded text back would drop its extra digits.
    return text == FieldText(field);
}

// The rules' disabled controls hold values that do not apply: they are neither checked nor
// stored. A radio group always counts (the rules disable the buttons a choice rules out, not
// the group).
bool Applies(const InputDialog& dialog, const DialogField& field) {
    return field.kind == FieldKind::kRadio || StateOf(dialog, field.controlId).enabled;
}

void Store(const DialogField& field, std::string_view text, double number) {
    // For int fields the number came from IntegerFromText, so the cast loses nothing.
    if (const auto* textValue = std::get_if<std::string*>(&field.value))
        **textValue = std::string(text);
    else if (const auto* doubleValue = std::get_if<double*>(&field.value))
        **doubleValue = number;
    else
        *std::get<int*>(field.value) = static_cast<int>(number);
}

}  // namespace

ExchangeStatus StoreFieldText(const DialogField& field, std::string_view text) {
    double number = 0;
    ExchangeStatus status = ParseFieldText(field, text, &number);
    // Stores only an accepted text that differs from what the value already shows.
    if (status && !StillShown(field, text)) Store(field, text, number);
    return status;
}

ExchangeStatus CheckFieldValue(const DialogField& field) {
    // Checks the values already held, with no control text. An int-shown double is truncated
    // first, and an infinite or NaN value is refused.
    if (const auto* text = std::get_if<std::string*>(&field.value)) return CheckText(field, **text);
    if (const auto* number = std::get_if<double*>(&field.value)) {
        const double v = field.kind == FieldKind::kIntAsDouble ? std::trunc(**number) : **number;
        if (!std::isfinite(v))
            return ExchangeStatus::Refused(field.controlId, LoadResString(kStrEnterNumber));
        return CheckNumber(field, v);
    }
    return CheckNumber(field, *std::get<int*>(field.value));
}

// Works in two passes so that one refusal stores nothing: every applicable control is parsed and
// kept, then all are stored together. A control whose text source gives nothing is skipped. OnOK
// runs only after every value is stored, and its status is the result.
ExchangeStatus SaveDialog(InputDialog& dialog, const ControlTextSource& texts) {
    struct Taken {
        DialogField field;
        std::string text;
        double number;
    };
    std::vector<Taken> taken;
    for (const DialogField& field : dialog.Fields()) {
        if (!Applies(dialog, field)) continue;
        std::optional<std::string> text = texts(field.controlId);
        if (!text) continue;
        double number = 0;
        ExchangeStatus status = ParseFieldText(field, *text, &number);
        // The first refused field ends the save, with that field's control and message.
        if (!status) return status;
        // Texts still showing their value are not queued, so their hidden digits survive.
        if (!StillShown(field, *text)) taken.push_back({field, std::move(*text), number});
    }
    for (const Taken& t : taken) Store(t.field, t.text, t.number);
    return dialog.OnOK();
}

ControlState StateOf(const InputDialog& dialog, int controlId) {
    ControlState state;
    state.controlId = controlId;
    // With duplicate ids the last entry wins. With no entry, a default ControlState carrying the
    // id is returned.
    for (const ControlState& s : dialog.ControlStates())
        if (s.controlId == controlId) state = s;
    return state;
}
