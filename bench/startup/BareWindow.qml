import QtQuick

Rectangle {
    color: "#2f5d3a"
}
