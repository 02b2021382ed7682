import QtQuick
import Verdanta.App

// The real root view with the app's own screen views, home at the root.
Bootstrap {
    width: 960
    height: 540
    rootScreen: "HomeScreen"
}
