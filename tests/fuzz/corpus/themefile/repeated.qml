import QtQml 2.15
pragma Singleton
pragma Singleton
pragma Singleton
QtObject { property string s: "\npragma Singleton\n" }
