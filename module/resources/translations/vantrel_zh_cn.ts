<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前进</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前进时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单电机逆时针</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单电机顺时针</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单电机逆时针时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单电机顺时针时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单电机停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后退时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左转时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右转时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多次循环</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无限循环</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>循环直到红外检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>循环触碰检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待红外</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待触碰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>钢琴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>心情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打招呼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交通</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>符号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭一个表情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭两个表情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字母</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整型变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浮点变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模拟变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字输入变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语音变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遥控变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舵机角度变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按钮变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁敏变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开关变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>灰度变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火焰变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>麦克风变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红外测距变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5灰度变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电位器变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超声变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>湿度变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逻辑变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机数变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数变量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>六</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>七</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>八</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>九</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>唱首歌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳支舞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转圈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请开灯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>塔维克拼块编程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序六</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序七</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序八</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序九</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序十</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序十一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序十二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序十三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序十四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序十五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序十六</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序十七</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序十八</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序十九</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序二十</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序二十一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序二十二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序二十三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序二十四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序二十五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序二十六</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序二十七</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序二十八</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序二十九</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子程序三十</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更多信息请访问</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>buildDialog</name>
    <message>
        <source>下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在编译......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编译失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序名称只能是1到6个字母或数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入 user_main.c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法删除旧的程序文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到 make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法启动 make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有生成程序文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序文件没有启动入口，无法在控制器上运行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序太大，超过 %1 字节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待另一个窗口的编译结束……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法在程序文件后追加动作数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取程序文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make 被信号 %1 终止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到编译工具 %1，请安装 ARM GCC 工具链</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make 以退出码 %1 结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到固件工程 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法准备编译目录 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器磁盘空间不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器磁盘是只读的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器磁盘已断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入控制器磁盘出错：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到固件文件 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>buildThread</name>
    <message>
        <source>连接控制器....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器连接失败！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>codeedittoolbar</name>
    <message>
        <source>最近文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换到流程图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编程窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编译窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editactionstoolbar</name>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换到流程图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editActionWindow</name>
    <message>
        <source>动作页组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动作步骤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动作步骤页参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复次数 ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>执行速率：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机器人姿态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置最小值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>归零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否保存当前动作文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步骤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步骤%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>执行时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>锁定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舵机
ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D机器人
角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际机器人
角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-%1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gotoDialog</name>
    <message>
        <source>跳转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KTProgramView</name>
    <message>
        <source>程序嵌套超过%1层，无法保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主程序不能删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黏贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制并黏贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件不存在，是否在列表中删除？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KTToolBar</name>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择控制器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测软件更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动作编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器固件有新的版本，请更新</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已修改，是否保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件校验错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pythonToC</name>
    <message>
        <source>无法创建临时文件夹：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入脚本文件：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法启动 Python 解释器：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>replaceDialog</name>
    <message>
        <source>替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换为：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全字匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>searchDialog</name>
    <message>
        <source>查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全字匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向下</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>数据格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此版本不再提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新版本检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本号检测错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已经是最新版本，不需要更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在检测新版本...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载安装包失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制器固件有更新,请更新至新的版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测新版本失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有配置发布者的公钥，不能安装更新</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
