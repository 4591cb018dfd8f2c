import QtQuick

Item {
    id: root

    required property var foods
    required property url skins
    readonly property real position: list.contentY
    readonly property int babyMonths: 7
    readonly property color accent: "#831C51"
    property bool footerShown: true

    FontLoader { id: bold; source: root.skins + "Lato-Bold.ttf" }
    FontLoader { id: regular; source: root.skins + "Lato-Regular.ttf" }

    component BoldText: Text {
        color: "#343434"
        font.family: bold.name
        font.bold: true
    }
    component Hairline: Rectangle {
        width: 1
        height: 1
        color: "#E6E6E6"
    }

    ListView {
        id: list
        anchors { fill: parent; topMargin: header.height }
        model: root.foods
        reuseItems: true
        onVerticalVelocityChanged: if (verticalVelocity !== 0) root.footerShown = verticalVelocity < 0

        section.property: "group"
        section.delegate: Item {
            id: group
            required property string section
            readonly property int type: root.foods.find(food => food.group === section)?.groupType ?? 1
            readonly property var icons: ["fruit", "cereal", "vegetable", "protein", "milk", "fat", "spice"]
            width: list.width
            height: 200

            Hairline { x: 86; height: parent.height }
            Hairline { x: 145; y: 169; width: 880 }
            Image { x: 43; y: 50; source: root.skins + "food-list-icon-" + group.icons[group.type - 1] + ".png" }
            BoldText { x: 160; y: 58; text: group.section; font.pixelSize: 60 }
        }

        delegate: Item {
            id: row
            required property var modelData
            width: list.width
            height: 170

            Hairline { x: 86; height: parent.height }
            Hairline { x: 145; y: 169; width: 880 }
            BoldText { x: 175; y: 31; text: row.modelData.name; font.pixelSize: 52 }
            Text {
                x: 175
                y: 90
                text: row.modelData.latin
                color: "#7C7C7C"
                font { family: regular.name; pixelSize: 40 }
            }
            Image {
                x: parent.width - 177
                y: 32
                source: root.skins
                    + (row.modelData.months > root.babyMonths ? "list-circle-red.png" : "list-circle-green.png")
                BoldText { anchors.centerIn: parent; text: row.modelData.months + "+"; color: "white"; font.pixelSize: 50 }
            }
            MouseArea { anchors.fill: parent }
        }
    }

    Rectangle {
        anchors.right: list.right
        y: list.y + list.visibleArea.yPosition * list.height
        width: 10
        height: list.visibleArea.heightRatio * list.height
        color: "black"
        opacity: list.moving ? 0.5 : 0
    }

    Rectangle {
        id: header
        width: parent.width
        height: 140
        color: root.accent

        Image { x: 30; anchors.verticalCenter: parent.verticalCenter; source: root.skins + "header-menu.png" }
        BoldText { x: 140; anchors.verticalCenter: parent.verticalCenter; text: "FOODS"; color: "white"; font.pixelSize: 50 }
        BorderImage {
            anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
            width: prompt.width + 60
            height: prompt.height + 40
            border { left: 11; top: 11; right: 11; bottom: 11 }
            source: root.skins + "food-list-picker-list-button-female.png"
            BoldText { id: prompt; anchors.centerIn: parent; text: "Choose a filter"; color: "white"; font.pixelSize: 45 }
        }
    }

    Row {
        y: root.footerShown ? root.height - height : root.height
        visible: y < root.height
        Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        Repeater {
            model: [["FOODS", "apple-white"], ["RECIPES", "book"], ["CALENDAR", "calendar"]]
            Rectangle {
                width: root.width / 3
                height: 185
                color: index === 0 ? root.accent : "#E9E9E9"
                Image { x: 153; y: 33; source: root.skins + "footer-icon-" + modelData[1] + ".png" }
                BoldText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 120
                    text: modelData[0]
                    color: index === 0 ? "white" : root.accent
                    font.pixelSize: 35
                }
            }
        }
    }
}
