#ifndef QUILLORA_TESTS_REGISTEREDCOMPONENTS_H
#define QUILLORA_TESTS_REGISTEREDCOMPONENTS_H

namespace QuilloraTest
{
/// A component file row of the plug-in's registration table.
struct RegisteredComponent {
    const char *name; ///< the QML type name
    int minor; ///< the first minor version of major version 2 that has it
    const char *file; ///< the file, relative to the module's directory in the bundle
    bool privateModule; ///< registered in "org.vesk.quillora.private" rather than "org.vesk.quillora"
};

/// Every component file the plug-in registers, in table order: the file rows of the plug-in's
/// own table.
inline constexpr RegisteredComponent registeredComponents[] = {
// clang-format off
#define QUILLORA_FILE(module, minor, name, file) {name, minor, file, QUILLORA_IS_PRIVATE_##module},
#define QUILLORA_TYPE(...)
#define QUILLORA_UNCREATABLE(...)
#define QUILLORA_SINGLETON(...)
#define QUILLORA_IS_PRIVATE_Public false
#define QUILLORA_IS_PRIVATE_Private true
#include "registrationtable.inc"
#undef QUILLORA_FILE
#undef QUILLORA_TYPE
#undef QUILLORA_UNCREATABLE
#undef QUILLORA_SINGLETON
#undef QUILLORA_IS_PRIVATE_Public
#undef QUILLORA_IS_PRIVATE_Private
    // clang-format on
};
} // namespace QuilloraTest

#endif
