#pragma once

#include <string_view>

namespace game {

/// The editor's description of the kinds of block and of the parameters that they can have.
inline constexpr std::string_view BlockTypeXML = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
  <defaultParameters>
    <parameter id="blockType" label="blockType" type="LABEL"/>
    <parameter id="power" label="power" type="FLOAT"/>
    <parameter id="weight" label="weight" type="FLOAT"/>
    <parameter id="length" label="length" type="FLOAT"/>
    <parameter id="rotationSpeed" label="rotationSpeed" type="FLOAT"/>
    <parameter id="speed" label="speed" type="FLOAT"/>
    <parameter id="delayTime" label="delayTime" type="INT"/>
    <parameter id="direction" label="direction" type="INT"/>
    <parameter id="waitTime" label="waitTime" type="FLOAT"/>
    <parameter id="repeatTime" label="repeatTime" type="INT"/>
    <parameter id="origin" label="origin" type="POINT"/>
    <parameter id="targetPoint" label="targetPoint" type="POINT"/>
    <parameter id="switchRect" label="switchRect" type="RECTANGLE"/>
    <parameter id="moveRect" label="moveRect" type="RECTANGLE"/>
    <parameter id="auto" label="auto" type="BOOL"/>
    <parameter id="turn" label="turn" type="BOOL"/>
    <parameter id="relationBlock" label="関連付けるブロック" type="TEXT" defaultEnable="true"/>
    <parameter id="startType" label="開始タイプ" type="SELECT" defaultEnable="true"
               selectLabels="最初から, 範囲内, 触れる, スイッチ"/>
    <parameter id="endType" label="終了タイプ" type="SELECT" defaultEnable="true"
               selectLabels="停止しない, 範囲外, 離れる,スイッチ"/>
    <parameter id="switchType" label="接触の方向" type="SELECT" defaultEnable="true"
               selectLabels="→から, ←から,↓から,↑から,範囲内"/>
    <parameter id="triggers" label="登録イベント" type="STRING" defaultEnable="true"/>
    <parameter id="etc" label="etc" type="TEXT" defaultEnable="true"/>
  </defaultParameters>
  <samples>
    <behaviorType name="Sample" nameJp="見本">
      <summary>新しい種類は、これを behaviorTypes に写して作ります。</summary>
      <parameters>
        <parameter id="speed" label="速さ" sublabel="マス/秒" value="1"/>
      </parameters>
      <states>
        <state name="default" nameJp="通常" frame="2"/>
      </states>
      <collisions>
        <collision type="ISO" x="0" y="0" width="88" height="44" posX="CENTER" posY="TOP"/>
      </collisions>
    </behaviorType>
  </samples>
  <behaviorTypes/>
</data>
)";

} // namespace game
