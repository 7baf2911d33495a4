#ifndef QUILLORA_CORE_LOGGINGCATEGORY_P_H
#define QUILLORA_CORE_LOGGINGCATEGORY_P_H

#include <QLoggingCategory>

// "qn.quillora", warnings and above by default. The plug-in has its own category of the
// same name, so both libraries can be filtered with one rule.
Q_DECLARE_LOGGING_CATEGORY(QuilloraLog)

#endif
