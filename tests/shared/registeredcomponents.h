/*
 * Holds a compile-time table that pairs QML type names with the minor version that introduced them
 * and the QML file that implements them, so that tests can loop over it instead of repeating the
 * list. It is plain constant data: there is nothing to initialise and no order of calls to
 * respect. Being inline, the array is one object shared by all the sources that include it, and
 * its length follows from its rows, so a range-based for loop needs no count or end marker. The
 * strings are literals, which live as long as the program and must not be freed.
 */
#ifndef QUILLORA_TESTS_REGISTEREDCOMPONENTS_H
#define QUILLORA_TESTS_REGISTEREDCOMPONENTS_H

namespace QuilloraTest
{
/// A component file row of the plug-in's registration table.
struct RegisteredComponent {
    // Unique in the table. It matches the base name of the file in each row but can't replace the
    // path: for "PageTab", adding ".qml" gives "PageTab.qml", while the row has
    // "swipenavigator/PageTab.qml".
    const char *name; ///< the QML type name
    // Rows are sorted by this number, lowest first, and it may skip values: no row has 2, 9 or 16.
    // To find what a given version offers, compare with "less than or equal", not "equal": for 2.2
    // that selects the rows with 0 and 1, up to "ApplicationItem", whereas an equality test would
    // select none.
    int minor; ///< the first minor version of "org.vesk.quillora" 2 that has it
    const char *file; ///< the file, relative to the module's directory in the bundle
};

/// Every component file the plug-in registers, in table order.
inline constexpr RegisteredComponent registeredComponents[] = {
    {"Action", 0, "Action.qml"},
    {"AbstractApplicationHeader", 0, "AbstractApplicationHeader.qml"},
    {"AbstractApplicationWindow", 0, "AbstractApplicationWindow.qml"},
    {"AbstractListItem", 0, "AbstractListItem.qml"},
    {"ApplicationHeader", 0, "ApplicationHeader.qml"},
    {"ToolBarApplicationHeader", 0, "ToolBarApplicationHeader.qml"},
    {"ApplicationWindow", 0, "ApplicationWindow.qml"},
    {"BasicListItem", 0, "BasicListItem.qml"},
    {"OverlayDrawer", 0, "OverlayDrawer.qml"},
    {"ContextDrawer", 0, "ContextDrawer.qml"},
    {"GlobalDrawer", 0, "GlobalDrawer.qml"},
    {"Heading", 0, "Heading.qml"},
    {"Separator", 0, "Separator.qml"},
    {"PageRow", 0, "PageRow.qml"},
    {"Label", 0, "Label.qml"},
    {"OverlaySheet", 0, "OverlaySheet.qml"},
    {"Page", 0, "Page.qml"},
    {"ScrollablePage", 0, "ScrollablePage.qml"},
    {"SplitDrawer", 0, "SplitDrawer.qml"},
    {"SwipeListItem", 0, "SwipeListItem.qml"},
    {"AbstractItemViewHeader", 1, "AbstractItemViewHeader.qml"},
    {"ItemViewHeader", 1, "ItemViewHeader.qml"},
    {"AbstractApplicationItem", 1, "AbstractApplicationItem.qml"},
    {"ApplicationItem", 1, "ApplicationItem.qml"},
    {"FormLayout", 3, "FormLayout.qml"},
    {"AbstractCard", 4, "AbstractCard.qml"},
    {"Card", 4, "Card.qml"},
    {"CardsListView", 4, "CardsListView.qml"},
    {"CardsGridView", 4, "CardsGridView.qml"},
    {"CardsLayout", 4, "CardsLayout.qml"},
    {"InlineMessage", 4, "InlineMessage.qml"},
    {"ListItemDragHandle", 5, "ListItemDragHandle.qml"},
    {"ActionToolBar", 5, "ActionToolBar.qml"},
    {"AboutPage", 6, "AboutPage.qml"},
    {"LinkButton", 6, "LinkButton.qml"},
    {"UrlButton", 6, "UrlButton.qml"},
    {"ActionTextField", 7, "ActionTextField.qml"},
    {"SearchField", 8, "SearchField.qml"},
    {"PasswordField", 8, "PasswordField.qml"},
    {"ListSectionHeader", 10, "ListSectionHeader.qml"},
    {"PagePoolAction", 11, "PagePoolAction.qml"},
    {"SwipeListItem2", 11, "SwipeListItem2.qml"},
    {"ShadowedImage", 12, "ShadowedImage.qml"},
    {"PlaceholderMessage", 12, "PlaceholderMessage.qml"},
    {"RouterWindow", 12, "RouterWindow.qml"},
    {"Avatar", 13, "Avatar.qml"},
    {"SwipeNavigator", 13, "swipenavigator/SwipeNavigator.qml"},
    {"FlexColumn", 14, "FlexColumn.qml"},
    {"CheckableListItem", 14, "CheckableListItem.qml"},
    {"Hero", 15, "Hero.qml"},
    {"TabViewLayout", 17, "swipenavigator/TabViewLayout.qml"},
    {"PageTab", 17, "swipenavigator/PageTab.qml"},
    {"CategorizedSettings", 18, "settingscomponents/CategorizedSettings.qml"},
    {"GenericSettingsPage", 18, "settingscomponents/GenericSettingsPage.qml"},
    {"SettingAction", 18, "settingscomponents/SettingAction.qml"},
    {"AboutItem", 19, "AboutItem.qml"},
    {"NavigationTabBar", 19, "NavigationTabBar.qml"},
    {"NavigationTabButton", 19, "NavigationTabButton.qml"},
    {"Dialog", 19, "Dialog.qml"},
    {"MenuDialog", 19, "MenuDialog.qml"},
    {"PromptDialog", 19, "PromptDialog.qml"},
    {"AbstractChip", 19, "AbstractChip.qml"},
    {"Chip", 19, "Chip.qml"},
    {"LoadingPlaceholder", 19, "LoadingPlaceholder.qml"},
    {"SelectableLabel", 20, "SelectableLabel.qml"},
};
} // namespace QuilloraTest

#endif
