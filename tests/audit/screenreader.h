#ifndef QUILLORA_TESTS_AUDIT_SCREENREADER_H
#define QUILLORA_TESTS_AUDIT_SCREENREADER_H

namespace QuilloraAudit
{
/// Makes the process behave as if a screen reader were attached, before any item is made.
void actAsScreenReader();
} // namespace QuilloraAudit

#endif
