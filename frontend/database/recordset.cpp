/*
 * Connects to the database after its files pass their checks, and reads a table or a query into
 * memory as typed row values. The current row is copied into the members that DoFieldExchange
 * binds, and adds, edits and deletes on a table are written back by rowid. Open must come before
 * any other call. AddNew or Edit must come before Update. A row that Delete removed keeps its
 * place, with rowid 0, so later calls that need a current row refuse it.
 */
#include "recordset.h"

#include <SQLiteCpp/Statement.h>

#include <optional>
#include <stdexcept>

#include "database_files.h"
#include "frontend_globals.h"
#include "object_type.h"
#include "text_encoding.h"

namespace {

// Each connection waits up to this many milliseconds for another connection's lock before a
// statement fails.
constexpr int kBusyTimeoutMs = 2000;

// Combines lambdas into one visitor for std::visit, each lambda taking one alternative.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Clang before 17 does not deduce an aggregate's arguments from its initialisers.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// The condition without the ";" and blanks that may end it.
std::string WithoutTrailingSemicolons(std::string filter) {
    while (!filter.empty() && (filter.back() == ';' || filter.back() == ' ')) filter.pop_back();
    // For example, "[RunId] = ? ; " comes back as "[RunId] = ?", so nothing stray follows the
    // WHERE clause.
    return filter;
}

// A value that is neither integer, real nor null, such as text, comes back as a string.
SqlValue ColumnValue(const SQLite::Column& column) {
    if (column.isInteger()) return column.getInt64();
    if (column.isFloat()) return column.getDouble();
    if (column.isNull()) return std::monostate();
    return column.getString();
}

// Reals are cut toward zero (2.9 gives 2); text and null give 0.
std::int64_t AsInteger(const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
    if (const auto* real = std::get_if<double>(&value)) return static_cast<std::int64_t>(*real);
    return 0;
}

double AsDouble(const SqlValue& value) {
    if (const auto* real = std::get_if<double>(&value)) return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    return 0;
}

// Numbers and null read as an empty string, never as their digits.
std::string AsText(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return "";
}

// The cast is chosen by the member's pointer type. Narrow members keep only the low bits: 300 into
// a uint8_t gives 44. A bool is true for any non-zero value.
void ReadInto(const BoundColumn& column, const SqlValue& value) {
    std::visit(Overloaded{
                   [&](std::int32_t* m) { *m = static_cast<std::int32_t>(AsInteger(value)); },
                   [&](std::uint8_t* m) { *m = static_cast<std::uint8_t>(AsInteger(value)); },
                   [&](bool* m) { *m = AsInteger(value) != 0; },
                   [&](double* m) { *m = AsDouble(value); },
                   [&](std::string* m) { *m = AsText(value); },
                   [&](std::int64_t* m) { *m = AsInteger(value); },
               },
               column.member);
}

// A text as the database keeps it: UTF-8 (text in another encoding read as Windows-1252), so
// that the windows and the report can show it, and ended where a NUL would end it, as every
// reader of a text column would.
std::string StoredText(const std::string& text) {
    // For example, "ab\0cd" is stored as "ab".
    return TextAsUtf8(std::string_view(text).substr(0, text.find('\0')));
}

// Doubles and strings bind as they are; int32, uint8, bool and int64 members all bind as 64-bit
// integers.
void Bind(SQLite::Statement& statement, int index, const BoundColumn& column) {
    std::visit(Overloaded{
                   [&](const double* m) { statement.bind(index, *m); },
                   [&](const std::string* m) { statement.bind(index, StoredText(*m)); },
                   [&](const auto* m) { statement.bind(index, static_cast<std::int64_t>(*m)); },
               },
               column.member);
}

// The empty alternative binds NULL; integers, reals and text bind as they are.
void Bind(SQLite::Statement& statement, int index, const SqlValue& value) {
    std::visit(Overloaded{
                   [&](std::monostate) { statement.bind(index); },
                   [&](const auto& v) { statement.bind(index, v); },
               },
               value);
}

}  // namespace

// A refused file throws as a SQLite exception, so callers' catch blocks handle it like any SQLite
// failure.
SQLite::Database ConnectDatabaseFile(const std::string& path, int flags) {
    if (const std::optional<Problem> problem = DatabaseFilesProblem(path))
        throw SQLite::Exception(problem->message);
    return SQLite::Database(path, flags, kBusyTimeoutMs);
}

SQLite::Database ConnectDatabase() {
    return ConnectDatabaseFile(g_strDatabasePath, SQLite::OPEN_READWRITE);
}

// The id is bound, not written into the SQL, and this replaces any earlier filter and filter
// values.
void OpenById(CRecordset& set, std::string_view idColumn, std::int64_t id,
              SQLite::Database* connection) {
    set.m_strFilter = Bracketed(idColumn) + " = ?";
    set.m_filterValues = {id};
    set.Open(connection);
}

// True when at least one row has that id.
bool SelectById(CRecordset& set, std::string_view idColumn, std::int64_t id,
                SQLite::Database* connection) {
    OpenById(set, idColumn, id, connection);
    return !set.IsEOF();
}

void DeleteById(SQLite::Database& database, std::string_view table, std::string_view idColumn,
                std::int64_t id) {
    SQLite::Statement remove(
        database, "DELETE FROM " + Bracketed(table) + " WHERE " + Bracketed(idColumn) + " = ?");
    remove.bind(1, id);
    remove.exec();
}

// Asked anew on each Open; the order of DoFieldExchange sets the order of the SELECT and of each
// row's values.
std::vector<BoundColumn> CRecordset::Columns() {
    RecordFields fields;
    DoFieldExchange(fields);
    return fields.Columns();
}

// A default SQL starting with SELECT is run as written; any other is a table name.
bool CRecordset::IsQuery() const {
    return GetDefaultSQL().starts_with("SELECT");
}

SQLite::Database& CRecordset::Connection() {
    if (!connection_) throw std::logic_error("recordset not open");
    return *connection_;
}

// A null connection makes the recordset open and own one until Close. A failed read closes the
// recordset before rethrowing, so it is never left half open.
void CRecordset::Open(SQLite::Database* connection) {
    Close();
    if (connection) {
        connection_ = connection;
    } else {
        ownConnection_ = std::make_unique<SQLite::Database>(ConnectDatabase());
        connection_ = ownConnection_.get();
    }
    columns_ = Columns();
    try {
        ReadRows();
    } catch (...) {
        Close();
        throw;
    }
}

// A borrowed connection is only forgotten here; only an owned one is closed.
void CRecordset::Close() {
    rows_.clear();
    current_ = 0;
    change_ = Change::None;
    connection_ = nullptr;
    ownConnection_.reset();
}

// Rereads with the same filter, sort and values; the first row becomes current, and a pending
// AddNew or Edit is dropped.
void CRecordset::Requery() {
    ReadRows();
}

// For a table this builds, for example, "SELECT rowid, [Name], [Days] FROM Runs WHERE … ORDER BY
// …". A query's columns are read by position from column 0, so they must come in the order of the
// bound columns; its rows get rowid 0.
void CRecordset::ReadRows() {
    std::string sql;
    if (IsQuery()) {
        if (!m_strFilter.empty() || !m_strSort.empty())
            throw std::logic_error("a query takes no filter or sort");
        sql = GetDefaultSQL();
    } else {
        sql = "SELECT rowid";
        for (const BoundColumn& column : columns_) sql += ", " + Bracketed(column.name);
        sql += " FROM " + GetDefaultSQL();
        if (const std::string filter = WithoutTrailingSemicolons(m_strFilter); !filter.empty())
            sql += " WHERE " + filter;
        if (!m_strSort.empty()) sql += " ORDER BY " + m_strSort;
    }
    SQLite::Statement select(Connection(), sql);
    for (std::size_t i = 0; i < m_filterValues.size(); ++i)
        Bind(select, static_cast<int>(i + 1), m_filterValues[i]);
    const int first = IsQuery() ? 0 : 1;  // a table's rows start with their rowid
    rows_.clear();
    while (select.executeStep()) {
        Row row;
        row.rowId = first == 1 ? select.getColumn(0).getInt64() : 0;
        for (std::size_t i = 0; i < columns_.size(); ++i)
            row.values.push_back(ColumnValue(select.getColumn(static_cast<int>(i) + first)));
        rows_.push_back(std::move(row));
    }
    current_ = 0;
    change_ = Change::None;
    LoadCurrentRow();
}

// Past the last row, the members keep the values of the row before.
void CRecordset::LoadCurrentRow() {
    if (IsEOF()) return;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        ReadInto(columns_[i], rows_[current_].values[i]);
}

void CRecordset::MoveNext() {
    if (IsEOF()) return;
    ++current_;
    change_ = Change::None;
    LoadCurrentRow();
}

// Rowid 0 marks both a query's rows and a row that Delete removed.
const CRecordset::Row& CRecordset::CurrentRow() const {
    if (IsEOF() || rows_[current_].rowId == 0) throw std::logic_error("no current row");
    return rows_[current_];
}

// The empty value reads as 0, 0.0, false or "", by each member's type.
void CRecordset::ResetMembers() {
    for (const BoundColumn& column : columns_) ReadInto(column, std::monostate());
}

// Connection() throws when the recordset is not open. The members are cleared, so fields left
// unset are inserted as zero or empty, not as the last row's values.
void CRecordset::AddNew() {
    if (IsQuery()) throw std::logic_error("a query is read only");
    Connection();
    ResetMembers();
    change_ = Change::Adding;
}

// CurrentRow() throws when there is no row to edit.
void CRecordset::Edit() {
    if (IsQuery()) throw std::logic_error("a query is read only");
    CurrentRow();
    change_ = Change::Editing;
}

void CRecordset::Update() {
    if (change_ == Change::Adding)
        Insert();
    else if (change_ == Change::Editing)
        UpdateCurrentRow();
    else
        throw std::logic_error("Update without AddNew or Edit");
    change_ = Change::None;
}

// Key columns are left out, so SQLite gives the row its id, which is then copied into the key
// members. The new row is not added to the rows in memory until Requery.
void CRecordset::Insert() {
    std::string names, places;
    for (const BoundColumn& column : columns_) {
        if (column.type == ColumnType::Key) continue;
        names += (names.empty() ? "" : ", ") + Bracketed(column.name);
        places += places.empty() ? "?" : ", ?";
    }
    SQLite::Statement insert(Connection(), "INSERT INTO " + GetDefaultSQL() + " (" + names +
                                               ") VALUES (" + places + ")");
    int index = 0;
    for (const BoundColumn& column : columns_)
        if (column.type != ColumnType::Key) Bind(insert, ++index, column);
    insert.exec();
    lastAddedId_ = Connection().getLastInsertRowid();
    for (const BoundColumn& column : columns_)
        if (column.type == ColumnType::Key) ReadInto(column, lastAddedId_);
}

// The row is found by its rowid, not by its key column; the values in memory stay as they were
// until Requery.
void CRecordset::UpdateCurrentRow() {
    std::string assignments;
    for (const BoundColumn& column : columns_) {
        if (column.type == ColumnType::Key) continue;
        assignments += (assignments.empty() ? "" : ", ") + Bracketed(column.name) + " = ?";
    }
    SQLite::Statement update(
        Connection(), "UPDATE " + GetDefaultSQL() + " SET " + assignments + " WHERE rowid = ?");
    int index = 0;
    for (const BoundColumn& column : columns_)
        if (column.type != ColumnType::Key) Bind(update, ++index, column);
    update.bind(index + 1, CurrentRow().rowId);
    update.exec();
}

// The removed row stays at the current position with rowid 0, so Edit or Delete on it throws until
// MoveNext.
void CRecordset::Delete() {
    if (IsQuery()) throw std::logic_error("a query is read only");
    SQLite::Statement remove(Connection(), "DELETE FROM " + GetDefaultSQL() + " WHERE rowid = ?");
    remove.bind(1, CurrentRow().rowId);
    remove.exec();
    rows_[current_].rowId = 0;
    change_ = Change::None;
}
