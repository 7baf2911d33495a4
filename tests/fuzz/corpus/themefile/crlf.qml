import QtQml 2.15
pragma Singleton
QtObject {}
