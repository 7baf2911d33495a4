#ifndef QUILLORA_TESTS_COLUMNVIEWOPS_H
#define QUILLORA_TESTS_COLUMNVIEWOPS_H

#include <QString>

#include <cstddef>
#include <cstdint>

class QQmlEngine;

/**
 * Drives a ColumnView through a sequence of operations read from bytes — additions,
 * insertions, replacements, moves, removals by item, index and odd values, pops, clears,
 * current-index changes, columns destroyed or reparented behind the view's back, columns, new
 * items and the view itself deleted from handlers of the view's signals, property changes and
 * layout passes — and checks after every step that the view agrees with itself:
 * count, contentChildren, every column's attached index and view, the current index and item,
 * and the visible columns, none of them a destroyed item. Shared by the randomized test and
 * the fuzz target, which compile the column view's sources in.
 */
namespace ColumnViewOps
{
/// Registers what the driver's views need under the module's name; once per process, before any engine exists.
void registerTypes();

/// Runs the operations of @p data on a fresh view in @p engine. Empty when every step kept the
/// view consistent, else a description of the first step that did not.
QString run(QQmlEngine *engine, const std::uint8_t *data, std::size_t size);
} // namespace ColumnViewOps

#endif
