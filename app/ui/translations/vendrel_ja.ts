<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Vendrel</source>
        <translation>Vendrel について</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
</context>
<context>
    <name>AdminPasswordDialog</name>
    <message>
        <source>Vendrel wants to install its helper tool.</source>
        <translation>Vendrel がヘルパーツールをインストールしようとしています。</translation>
    </message>
    <message>
        <source>The helper removes what needs administrator rights. Enter an administrator's name and password to allow this.</source>
        <translation>ヘルパーは管理者権限が必要な項目を削除します。許可するには管理者の名前とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザ名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Install Helper</source>
        <translation>ヘルパーをインストール</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AnalysisPage</name>
    <message>
        <source>Search the files and the plan</source>
        <translation>ファイルと計画を検索</translation>
    </message>
    <message>
        <source>Files inside the application</source>
        <translation>アプリケーション内のファイル</translation>
    </message>
    <message>
        <source>Removal plan</source>
        <translation>削除計画</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>削除する者</translation>
    </message>
    <message>
        <source>Why it is listed</source>
        <translation>表示される理由</translation>
    </message>
</context>
<context>
    <name>AnalysisProgressDialog</name>
    <message>
        <source>Analysing</source>
        <translation>分析中</translation>
    </message>
</context>
<context>
    <name>CatalogueGrid</name>
    <message>
        <source>Application in %1, version %2</source>
        <translation>%1 にあるアプリケーション、バージョン %2</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>サイズ: %1</translation>
    </message>
</context>
<context>
    <name>CataloguePage</name>
    <message>
        <source>Installed applications</source>
        <translation>インストール済みのアプリケーション</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>アプリケーションを検索</translation>
    </message>
    <message>
        <source>Show Apple's applications</source>
        <translation>Apple のアプリケーションを表示</translation>
    </message>
    <message>
        <source>Select the application you want to remove, then run the analysis.</source>
        <translation>削除するアプリケーションを選択してから、分析を実行してください。</translation>
    </message>
</context>
<context>
    <name>DifficultyTipDialog</name>
    <message>
        <source>Uninstall Difficulty</source>
        <translation>アンインストールの難易度</translation>
    </message>
    <message>
        <source>What is "Uninstall Difficulty"?</source>
        <translation>「アンインストールの難易度」とは?</translation>
    </message>
    <message>
        <source>It counts the places outside its bundle where an application keeps files: support folders, preferences, caches, containers, receipts and helpers inside the bundle.

Easy: few traces, the Trash would almost do.  Normal and Hard: more places to clean.  255: the application needs a special removal, which Vendrel knows how to do.</source>
        <translation>アプリケーションがバンドルの外にファイルを置いている場所の数です: サポートフォルダ、環境設定、キャッシュ、コンテナ、レシート、バンドル内のヘルパー。

簡単: 痕跡が少なく、ゴミ箱でもほぼ足ります。  普通・難しい: 掃除する場所が多くなります。  255: 特別な削除が必要で、Vendrel はその方法を知っています。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
</context>
<context>
    <name>FirstStartDialog</name>
    <message>
        <source>Welcome to Vendrel</source>
        <translation>Vendrel へようこそ</translation>
    </message>
    <message>
        <source>Vendrel removes an application together with everything it left on your Mac: its caches, preferences, support folders, launch jobs and installer receipts.

Choose an application in Step 1, review the removal plan in Step 2, and remove exactly what you left checked. You can also drop an application onto the window.</source>
        <translation>Vendrel は、アプリケーションを Mac に残したものごと削除します: キャッシュ、環境設定、サポートフォルダ、起動ジョブ、インストーラのレシート。

ステップ 1 でアプリケーションを選び、ステップ 2 で削除計画を確認し、チェックしたものだけを削除します。アプリケーションをウインドウにドロップすることもできます。</translation>
    </message>
    <message>
        <source>The helper and the administrator</source>
        <translation>ヘルパーと管理者</translation>
    </message>
    <message>
        <source>Some items lie outside your home folder (in /Library, the launch daemons, the installer receipts). Only an administrator may remove them.

Vendrel installs a small helper once, which asks for an administrator's password. The helper removes only the items of a plan you confirmed, and nothing inside your home folder.</source>
        <translation>一部の項目はホームフォルダの外 (/Library、起動デーモン、インストーラのレシート) にあります。これらを削除できるのは管理者だけです。

Vendrel は小さなヘルパーを一度だけインストールし、その際に管理者のパスワードを求めます。ヘルパーは確認済みの計画の項目だけを削除し、ホームフォルダ内のものには触れません。</translation>
    </message>
    <message>
        <source>The Trash and Restore</source>
        <translation>ゴミ箱と復元</translation>
    </message>
    <message>
        <source>What you remove goes to the Trash, never straight away: the items in your home folder to your Trash, the system items to the administrator's Trash.

After a removal, Restore puts everything back where it was. The History page lists every past removal with its own Restore. Only if you choose to delete at once in the confirmation are the items gone for good.</source>
        <translation>削除したものはすぐには消えず、ゴミ箱に移動します: ホームフォルダ内の項目はあなたのゴミ箱へ、システムの項目は管理者のゴミ箱へ。

削除のあと「復元」ですべてを元の場所に戻せます。「履歴」ページには過去の削除がそれぞれの「復元」とともに表示されます。確認画面で「すぐに削除」を選んだ場合だけ、項目は完全に消えます。</translation>
    </message>
    <message>
        <source>May Vendrel report removals?</source>
        <translation>削除を Vendrel が報告してもよいですか?</translation>
    </message>
    <message>
        <source>With your permission, Vendrel tells its maker the name of each application you remove and your macOS version, to improve the list of what applications leave behind. Nothing else is sent: no file names, no account, no address book.

Nothing is sent until you allow it. You can change your answer at any time in the Vendrel menu, or with "Vendrel settings --report on" or "off" on the command line.</source>
        <translation>許可していただければ、Vendrel は削除した各アプリケーションの名前と macOS のバージョンをメーカーに伝え、アプリケーションが残すもののリストの改善に役立てます。それ以外は何も送信しません: ファイル名、アカウント、連絡先は送りません。

許可するまでは何も送信されません。回答は Vendrel メニュー、またはコマンドラインの "Vendrel settings --report on" / "off" でいつでも変更できます。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Don't Send</source>
        <translation>送信しない</translation>
    </message>
    <message>
        <source>Allow Reports</source>
        <translation>報告を許可</translation>
    </message>
    <message>
        <source>Each removed application's name and the macOS version are sent to the maker.</source>
        <translation>削除した各アプリケーションの名前と macOS のバージョンがメーカーに送信されます。</translation>
    </message>
    <message>
        <source>Nothing is sent.</source>
        <translation>何も送信されません。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>FormerAppsDialog</name>
    <message>
        <source>Leftovers of removed applications</source>
        <translation>削除済みアプリケーションの残り</translation>
    </message>
    <message>
        <source>These applications are gone, but their files stayed. Only what names an application by its identifier or program starts checked; what only its name fits is for you to check.</source>
        <translation>これらのアプリケーションは削除されましたが、ファイルが残っています。識別子またはプログラムでアプリケーションを示す項目だけが最初からチェックされます。名前だけが一致する項目は、ご自身でチェックしてください。</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Remove Checked</source>
        <translation>チェックした項目を削除</translation>
    </message>
    <message>
        <source>Looking for leftovers of removed applications…</source>
        <translation>削除済みアプリケーションの残りを探しています…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 — unchecked: the name alone is no proof</source>
        <translation>%1 — 未チェック: 名前だけでは根拠になりません</translation>
    </message>
    <message>
        <source>Outside your home folder: Vendrel's helper removes it.</source>
        <translation>ホームフォルダの外にあります: Vendrel のヘルパーが削除します。</translation>
    </message>
    <message>
        <source>No leftovers of removed applications were found.</source>
        <translation>削除済みアプリケーションの残りは見つかりませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n removed application(s) left files behind (%1).</source>
        <translation>
            <numerusform>削除済みの %n 個のアプリケーションがファイルを残しています（%1）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is checked.</source>
        <translation>何もチェックされていません。</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>削除しています…</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) went to the Trash.</source>
        <translation>
            <numerusform>%n 個の項目をゴミ箱に入れました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are still there: they need Vendrel's helper.</source>
        <translation>
            <numerusform>%n 個の項目が残っています: Vendrel のヘルパーが必要です。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Vendrel Help</source>
        <translation>Vendrel ヘルプ</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>ヘルプを検索</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>ヘルプの本文</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選ぶ</translation>
    </message>
    <message>
        <source>Step 1 lists the applications installed on this Mac. Type in the search field to narrow the list, sort it by name, size, kind or location, or drop an application from the Finder onto the window. Select one and press Run Analysis.</source>
        <translation>ステップ 1 にはこの Mac にインストールされているアプリケーションが表示されます。検索フィールドに入力して絞り込み、名前・サイズ・種類・場所で並べ替えるか、Finder からアプリケーションをウインドウにドロップします。1 つ選んで「分析を実行」を押してください。</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>確認する</translation>
    </message>
    <message>
        <source>Step 2 shows the removal plan: every item the removal would touch, grouped by location, with its size and who removes it. Items that only the application's name links to it start unchecked, with the reason; check or uncheck any item. Nothing you leave unchecked is touched.</source>
        <translation>ステップ 2 には削除計画が表示されます: 削除の対象となるすべての項目を場所ごとに、サイズと削除する者とともに示します。アプリケーション名だけで結び付いている項目は、理由とともに最初はチェックなしです。どの項目もチェックを切り替えられます。チェックのない項目には一切触れません。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除する</translation>
    </message>
    <message>
        <source>Complete Uninstall asks for confirmation. The checked items go to the Trash: those in your home folder to your Trash, system items to the administrator's Trash. If you choose to delete at once in the confirmation, they are deleted and cannot be put back.</source>
        <translation>「完全にアンインストール」は確認を求めます。チェックした項目はゴミ箱に移動します: ホームフォルダ内のものはあなたのゴミ箱へ、システムの項目は管理者のゴミ箱へ。確認画面で「すぐに削除」を選ぶと削除され、元に戻せません。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Step 3 tells what went and what stayed, and why. Restore puts the whole removal back where it was. The History page (View menu) lists every past removal with its own Restore.</source>
        <translation>ステップ 3 では、削除されたもの、残ったもの、その理由が示されます。「復元」で削除全体を元に戻せます。「履歴」ページ (表示メニュー) には過去の削除がそれぞれの「復元」とともに表示されます。</translation>
    </message>
    <message>
        <source>The kinds of items in the plan</source>
        <translation>計画に含まれる項目の種類</translation>
    </message>
    <message>
        <source>&lt;b&gt;Application&lt;/b&gt;: the application bundle itself. &lt;b&gt;Preferences, caches, support files, containers&lt;/b&gt;: settings and data the application kept for you; removing them loses those settings. &lt;b&gt;Launch agents and daemons&lt;/b&gt;: programs the application had the system start; removing one stops the service after a restart. &lt;b&gt;Privileged helpers and extensions&lt;/b&gt;: system components installed with an administrator's approval; the helper removes them, and a restart completes it. &lt;b&gt;Receipts&lt;/b&gt;: the installer's records of what it installed. &lt;b&gt;Command-list actions&lt;/b&gt;: steps from the maker's removal database, run by the helper.</source>
        <translation>&lt;b&gt;アプリケーション&lt;/b&gt;: アプリケーションのバンドル本体。&lt;b&gt;環境設定、キャッシュ、サポートファイル、コンテナ&lt;/b&gt;: アプリケーションが保存していた設定とデータ。削除するとその設定は失われます。&lt;b&gt;起動エージェントとデーモン&lt;/b&gt;: アプリケーションがシステムに起動させていたプログラム。削除すると再起動後にサービスが止まります。&lt;b&gt;特権ヘルパーと拡張機能&lt;/b&gt;: 管理者の承認でインストールされたシステムコンポーネント。ヘルパーが削除し、再起動で完了します。&lt;b&gt;レシート&lt;/b&gt;: インストーラが何をインストールしたかの記録。&lt;b&gt;コマンドリストの操作&lt;/b&gt;: メーカーの削除データベースにある手順で、ヘルパーが実行します。</translation>
    </message>
    <message>
        <source>When something goes wrong</source>
        <translation>問題が起きたとき</translation>
    </message>
    <message>
        <source>&lt;b&gt;Could not be removed&lt;/b&gt;: quit the application (and anything it started), then remove it again. &lt;b&gt;Needs administrator rights&lt;/b&gt;: make sure Vendrel's helper is installed; an administrator approves it at Vendrel's start. &lt;b&gt;Still running&lt;/b&gt;: restart the Mac. &lt;b&gt;Not a place applications are removed from&lt;/b&gt;: move the application to the Applications folder first. &lt;b&gt;Restore could not put an item back&lt;/b&gt;: something now occupies its place; move it aside and restore again, or take the item from the Trash yourself.</source>
        <translation>&lt;b&gt;削除できなかった&lt;/b&gt;: アプリケーション (とそれが起動したもの) を終了してから、もう一度削除してください。&lt;b&gt;管理者権限が必要&lt;/b&gt;: Vendrel のヘルパーがインストールされていることを確認してください。Vendrel の起動時に管理者が承認します。&lt;b&gt;まだ実行中&lt;/b&gt;: Mac を再起動してください。&lt;b&gt;アプリケーションを削除する場所ではない&lt;/b&gt;: まずアプリケーションをアプリケーションフォルダに移動してください。&lt;b&gt;復元で項目を戻せなかった&lt;/b&gt;: その場所に別のものがあります。それを移動してもう一度復元するか、ゴミ箱から自分で項目を取り出してください。</translation>
    </message>
    <message>
        <source>Reports to the maker</source>
        <translation>メーカーへの報告</translation>
    </message>
    <message>
        <source>Only if you allowed it at the first start (Vendrel menu, Report Removals to the Maker), Vendrel sends the name of each removed application and your macOS version. The reviews form sends only what you type into it.</source>
        <translation>初回起動時に許可した場合に限り (Vendrel メニューの「削除をメーカーに報告」)、Vendrel は削除した各アプリケーションの名前と macOS のバージョンを送信します。レビューのフォームは入力した内容だけを送信します。</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Past removals</source>
        <translation>過去の削除</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>削除日時</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>項目数</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>No removal has been recorded yet.</source>
        <translation>まだ削除の記録はありません。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Put the chosen removal back where it was</source>
        <translation>選んだ削除を元の場所に戻します</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Reset…</source>
        <translation>リセット…</translation>
    </message>
    <message>
        <source>Remove this application's settings, caches and support files, and keep the application</source>
        <translation>このアプリケーションの設定、キャッシュ、サポートファイルを削除し、アプリケーション本体は残します</translation>
    </message>
    <message>
        <source>Vendrel</source>
        <translation>Vendrel</translation>
    </message>
    <message>
        <source>Step 1 of 3 · Choose an application</source>
        <translation>ステップ 1/3 · アプリケーションを選択</translation>
    </message>
    <message>
        <source>Installed applications</source>
        <translation>インストール済みのアプリケーション</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>アプリケーションを検索</translation>
    </message>
    <message>
        <source>Search the files and the plan</source>
        <translation>ファイルと計画を検索</translation>
    </message>
    <message>
        <source>Files inside the application</source>
        <translation>アプリケーション内のファイル</translation>
    </message>
    <message>
        <source>Removal plan</source>
        <translation>削除計画</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Put the application and everything that went with it back where it was</source>
        <translation>アプリケーションと一緒に削除したものをすべて元の場所に戻します</translation>
    </message>
    <message>
        <source>Past removals</source>
        <translation>過去の削除</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>About Vendrel</source>
        <translation>Vendrel について</translation>
    </message>
    <message>
        <source>Report Removals to the Maker</source>
        <translation>削除をメーカーに報告</translation>
    </message>
    <message>
        <source>Send the name of each removed application and the macOS version to the maker</source>
        <translation>削除した各アプリケーションの名前と macOS のバージョンをメーカーに送信します</translation>
    </message>
    <message>
        <source>The setting could not be saved.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>%1 cannot be written, or it is not a readable property list. It was left as it was; nothing is sent until the setting is saved.</source>
        <translation>%1 に書き込めないか、読み取れるプロパティリストではありません。そのままにしてあります。設定が保存されるまで何も送信されません。</translation>
    </message>
    <message>
        <source>Remove Vendrel…</source>
        <translation>Vendrel を削除…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>As the System</source>
        <translation>システムと同じ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Vendrel Help</source>
        <translation>Vendrel ヘルプ</translation>
    </message>
    <message>
        <source>Welcome Guide</source>
        <translation>ようこそガイド</translation>
    </message>
    <message>
        <source>Step 2 of 3 · Review what will be removed</source>
        <translation>ステップ 2/3 · 削除されるものを確認</translation>
    </message>
    <message>
        <source>Step 3 of 3 · Done</source>
        <translation>ステップ 3/3 · 完了</translation>
    </message>
    <message>
        <source>History · Past removals</source>
        <translation>履歴 · 過去の削除</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 項目</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 項目</translation>
    </message>
    <message>
        <source>No malware list: the maker's server did not send it</source>
        <translation>マルウェアリストがありません：メーカーのサーバーから届きませんでした</translation>
    </message>
    <message>
        <source>Malware list of %1: the maker's server did not confirm it</source>
        <translation>%1 のマルウェアリスト：メーカーのサーバーで確認できませんでした</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the malware list's date</comment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>Publisher: %1</source>
        <translation>発行元: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>Installation date: %1</source>
        <translation>インストール日: %1</translation>
    </message>
    <message>
        <source>Files inside the application (%1)</source>
        <translation>アプリケーション内のファイル (%1)</translation>
    </message>
    <message>
        <source>Listing everything that goes with it…</source>
        <translation>関連するものを一覧にしています…</translation>
    </message>
    <message>
        <source>The removal plan could not be made: %1</source>
        <translation>削除計画を作成できませんでした: %1</translation>
    </message>
    <message>
        <source>The removal plan is made when the removal starts: the application, its support files, caches and preferences, and what the maker's removal list names.</source>
        <translation>削除計画は削除の開始時に作成されます: アプリケーション、そのサポートファイル、キャッシュ、環境設定、およびメーカーの削除リストに記載されたもの。</translation>
    </message>
    <message>
        <source>Listing everything that goes with the application…</source>
        <translation>アプリケーションに関連するものを一覧にしています…</translation>
    </message>
    <message>
        <source>Left unchecked: %1</source>
        <translation>チェックなし: %1</translation>
    </message>
    <message>
        <source>
Found by: %1</source>
        <translation>
検出元: %1</translation>
    </message>
    <message>
        <source>
The application itself always goes.</source>
        <translation>
アプリケーション本体は常に削除されます。</translation>
    </message>
    <message>
        <source>Removal plan (%1 of %2 checked)</source>
        <translation>削除計画 (%2 のうち %1 にチェック)</translation>
    </message>
    <message>
        <source>%1 will be removed, %2 altogether.</source>
        <translation>%1 を削除します (合計 %2)。</translation>
    </message>
    <message>
        <source>1 unchecked item stays.</source>
        <translation>チェックのない 1 項目は残ります。</translation>
    </message>
    <message>
        <source>%1 unchecked items stay.</source>
        <translation>チェックのない %1 項目は残ります。</translation>
    </message>
    <message>
        <source>When checked, the items skip the Trash and are deleted for good.</source>
        <translation>チェックすると、項目はゴミ箱を経由せず完全に削除されます。</translation>
    </message>
    <message>
        <source>Removing %1…</source>
        <translation>%1 を削除しています…</translation>
    </message>
    <message>
        <source>%1 was not removed.</source>
        <translation>%1 は削除されませんでした。</translation>
    </message>
    <message>
        <source>It is at %1, which is not a place applications are removed from (an Applications folder, a Desktop or a PreferencePanes folder).</source>
        <translation>%1 にあります。ここはアプリケーションを削除する場所ではありません (アプリケーションフォルダ、デスクトップ、PreferencePanes フォルダ)。</translation>
    </message>
    <message>
        <source>Restart your Mac to finish: part of the application was still running or loaded by the system when it was removed.</source>
        <translation>完了するには Mac を再起動してください: 削除時にアプリケーションの一部がまだ実行中か、システムに読み込まれていました。</translation>
    </message>
    <message>
        <source>Quit it, or restart your Mac.</source>
        <translation>終了するか、Mac を再起動してください。</translation>
    </message>
    <message>
        <source>Nothing that was checked is left behind.</source>
        <translation>チェックした項目は何も残っていません。</translation>
    </message>
    <message>
        <source>What stayed (%1)</source>
        <translation>残ったもの (%1)</translation>
    </message>
    <message>
        <source>1 item you left unchecked was kept.</source>
        <translation>チェックを外した 1 項目は残しました。</translation>
    </message>
    <message>
        <source>%1 items you left unchecked were kept.</source>
        <translation>チェックを外した %1 項目は残しました。</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>復元しています…</translation>
    </message>
    <message>
        <source>Nothing of %1 was put back.</source>
        <translation>%1 は何も元に戻されませんでした。</translation>
    </message>
    <message>
        <source>The record of this removal is no longer in the history.</source>
        <translation>この削除の記録は履歴にもうありません。</translation>
    </message>
    <message>
        <source>Put back:</source>
        <translation>元に戻したもの:</translation>
    </message>
    <message>
        <source>Already in place:</source>
        <translation>すでに元の場所にあるもの:</translation>
    </message>
    <message>
        <source>Not put back:</source>
        <translation>戻せなかったもの:</translation>
    </message>
    <message>
        <source>Removed by the helper, still in the administrator's Trash:</source>
        <translation>ヘルパーが削除し、まだ管理者のゴミ箱にあるもの:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>復元済み</translation>
    </message>
    <message>
        <source>Restore Again</source>
        <translation>もう一度復元</translation>
    </message>
    <message>
        <source>%1 was put back.</source>
        <translation>%1 を元に戻しました。</translation>
    </message>
    <message>
        <source>%1 was put back only in part.</source>
        <translation>%1 は一部だけ元に戻しました。</translation>
    </message>
    <message>
        <source>Nothing of it was in the Trash any more.</source>
        <translation>ゴミ箱にはもう何もありませんでした。</translation>
    </message>
    <message>
        <source>Reviews</source>
        <translation>レビュー</translation>
    </message>
    <message>
        <source>Write a review of Vendrel</source>
        <translation>Vendrel のレビューを書く</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Vendrel's version and the maker's addresses</source>
        <translation>Vendrel のバージョンとメーカーの連絡先</translation>
    </message>
    <message>
        <source>Run Analysis</source>
        <translation>分析を実行</translation>
    </message>
    <message>
        <source>Find everything that belongs to the chosen application</source>
        <translation>選んだアプリケーションに属するものをすべて見つけます</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Look for installed applications again</source>
        <translation>インストール済みのアプリケーションを再検索します</translation>
    </message>
    <message>
        <source>Back to the list of applications</source>
        <translation>アプリケーションの一覧に戻ります</translation>
    </message>
    <message>
        <source>Complete Uninstall</source>
        <translation>完全にアンインストール</translation>
    </message>
    <message>
        <source>Remove the checked items of the plan, after a confirmation</source>
        <translation>確認のあと、計画のチェックした項目を削除します</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>一覧に戻る</translation>
    </message>
    <message>
        <source>What is "Uninstall Difficulty"?</source>
        <translation>「アンインストールの難易度」とは?</translation>
    </message>
    <message>
        <source>A new version is released. Update now for free!</source>
        <translation>新しいバージョンが公開されました。今すぐ無料でアップデート!</translation>
    </message>
    <message>
        <source>Choose one with the arrow keys; Return analyses it</source>
        <translation>矢印キーで選び、Return キーで分析します</translation>
    </message>
    <message>
        <source>Shows the applications whose name, identifier or folder holds the text</source>
        <translation>名前、識別子、フォルダにこの文字列を含むアプリケーションを表示します</translation>
    </message>
    <message>
        <source>Sort applications</source>
        <translation>アプリケーションを並べ替え</translation>
    </message>
    <message>
        <source>By name, size, kind or location</source>
        <translation>名前、サイズ、種類、場所の順</translation>
    </message>
    <message>
        <source>Lists Apple's own applications too</source>
        <translation>Apple 自身のアプリケーションも表示します</translation>
    </message>
    <message>
        <source>Shows only the files and plan items whose name or path holds the text</source>
        <translation>名前やパスにこの文字列を含むファイルと計画の項目だけを表示します</translation>
    </message>
    <message>
        <source>Click a column's header to sort by it</source>
        <translation>列の見出しをクリックすると並べ替えます</translation>
    </message>
    <message>
        <source>Every item the removal would touch, by location; Space checks or unchecks the current item</source>
        <translation>削除の対象となるすべての項目 (場所別)。スペースキーで現在の項目のチェックを切り替えます</translation>
    </message>
    <message>
        <source>What stayed</source>
        <translation>残ったもの</translation>
    </message>
    <message>
        <source>Items still there after the removal, and why</source>
        <translation>削除後も残っている項目とその理由</translation>
    </message>
    <message>
        <source>Choose one and press Restore</source>
        <translation>1 つ選んで「復元」を押してください</translation>
    </message>
    <message>
        <source>Put the chosen removal back</source>
        <translation>選んだ削除を元に戻します</translation>
    </message>
    <message>
        <source>Back to where you were</source>
        <translation>前のページに戻ります</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>名前順</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>サイズ順</translation>
    </message>
    <message>
        <source>Sort by kind</source>
        <translation>種類順</translation>
    </message>
    <message>
        <source>Sort by location</source>
        <translation>場所順</translation>
    </message>
    <message>
        <source>A step from the maker's removal list, run by the helper as administrator. It may stop a service or remove system files of the application.</source>
        <translation>メーカーの削除リストにある手順で、ヘルパーが管理者として実行します。サービスを停止したり、アプリケーションのシステムファイルを削除したりすることがあります。</translation>
    </message>
    <message>
        <source>Stops a background service of the application. It may keep running until you log out or restart the Mac.</source>
        <translation>アプリケーションのバックグラウンドサービスを停止します。ログアウトするか Mac を再起動するまで動き続けることがあります。</translation>
    </message>
    <message>
        <source>A system extension. Restart the Mac to finish its removal; if macOS asks, approve the change in System Settings &gt; Privacy &amp; Security.</source>
        <translation>システム拡張機能です。削除を完了するには Mac を再起動してください。macOS に求められたら、システム設定 &gt; プライバシーとセキュリティで変更を承認してください。</translation>
    </message>
    <message>
        <source>A helper that runs as administrator: what the application does with administrator rights stops working. Restart the Mac if it is still running.</source>
        <translation>管理者として動作するヘルパーです: アプリケーションが管理者権限で行っていた処理は動かなくなります。まだ実行中なら Mac を再起動してください。</translation>
    </message>
    <message>
        <source>A system component: other programs of the same maker may rely on it. Remove it only if you use none of them; the helper needs administrator rights for it.</source>
        <translation>システムコンポーネントです: 同じメーカーのほかのプログラムが依存している可能性があります。どれも使っていない場合にだけ削除してください。削除にはヘルパーの管理者権限が必要です。</translation>
    </message>
    <message>
        <source>Needs administrator rights: Vendrel's helper removes it into the administrator's Trash.</source>
        <translation>管理者権限が必要です: Vendrel のヘルパーが管理者のゴミ箱に移動します。</translation>
    </message>
    <message>
        <source>%1 is not an installed application.</source>
        <translation>%1 はインストール済みのアプリケーションではありません。</translation>
    </message>
    <message>
        <source>Vendrel removes applications from this Mac's Applications folders, Desktop and PreferencePanes folders. Drop an application from one of them, or choose it in the list.</source>
        <translation>Vendrel は、この Mac のアプリケーションフォルダ、デスクトップ、PreferencePanes フォルダにあるアプリケーションを削除します。そのいずれかからドロップするか、一覧から選んでください。</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>削除済み</translation>
    </message>
    <message>
        <source>Nothing of %1 can be put back.</source>
        <translation>%1 は何も元に戻せません。</translation>
    </message>
    <message>
        <source>Deleted at once, so they cannot be put back:</source>
        <translation>すぐに削除したため元に戻せないもの:</translation>
    </message>
    <message>
        <source>the helper, as administrator</source>
        <translation>ヘルパー (管理者として)</translation>
    </message>
    <message>
        <source>you, to your Trash</source>
        <translation>あなた (あなたのゴミ箱へ)</translation>
    </message>
    <message>
        <source>bundle</source>
        <translation>バンドル</translation>
    </message>
    <message>
        <source>application data</source>
        <translation>アプリケーションのデータ</translation>
    </message>
    <message>
        <source>user data</source>
        <translation>ユーザのデータ</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>system component</source>
        <translation>システムコンポーネント</translation>
    </message>
    <message>
        <source>permission</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Permissions and settings</source>
        <translation>権限と設定</translation>
    </message>
    <message>
        <source>A saved password. Once removed, the application no longer signs in by itself; Vendrel keeps it only in this removal&apos;s record, for restore.</source>
        <translation>保存されたパスワードです。削除すると、アプリは自動でサインインしなくなります。Vendrel は復元のため、この削除の記録にだけ保持します。</translation>
    </message>
    <message>
        <source>Delete them at once instead of moving them to the Trash
(they cannot be put back, not even by Restore)</source>
        <translation>ゴミ箱に移動せず、すぐに削除する
(「復元」でも元に戻せません)</translation>
    </message>
    <message>
        <source>Leftovers of Removed Applications…</source>
        <translation>削除済みアプリケーションの残り…</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>…ほか %1 件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Helper Tool</source>
        <translation>ヘルパーツール</translation>
    </message>
    <message>
        <source>The remove-engine is installed successfully.
Please reboot your macOS to complete its configurations.</source>
        <translation>削除エンジンをインストールしました。
設定を完了するには Mac を再起動してください。</translation>
    </message>
    <message>
        <source>Please select the app you want to remove first.</source>
        <translation>まず削除するアプリケーションを選んでください。</translation>
    </message>
    <message>
        <source>Click the Run Analysis button to check on the installation of target app and start the uninstall in setp 2.</source>
        <translation>「分析を実行」をクリックしてアプリケーションのインストール状況を調べ、手順 2 で削除を始めます。</translation>
    </message>
    <message>
        <source>This is running now; the removal quits it:</source>
        <translation>次のものが実行中です。削除すると終了されます:</translation>
    </message>
    <message>
        <source>These are running now; the removal quits them:</source>
        <translation>次のものが実行中です。削除するとすべて終了されます:</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 ?</source>
        <translation>%1 を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>It is still running.</source>
        <translation>まだ実行中です。</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1（現在は %2）</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>復元済み</translation>
    </message>
    <message>
        <source>partly restored</source>
        <translation>一部復元済み</translation>
    </message>
    <message>
        <source>%1 of %2 items</source>
        <translation>%2 項目中 %1 項目</translation>
    </message>
    <message>
        <source>the helper, kept for restore</source>
        <translation>ヘルパー（復元用に保存）</translation>
    </message>
    <message>
        <source>you, kept for restore</source>
        <translation>あなた（復元用に保存）</translation>
    </message>
    <message>
        <source>The application and %1 besides it will be removed, %2 altogether.</source>
        <translation>アプリケーションとそのほかの%1を削除します（合計 %2）。</translation>
    </message>
    <message>
        <source>The application will be removed, %1.</source>
        <translation>アプリケーションを削除します（%1）。</translation>
    </message>
    <message>
        <source>1 permission, password or setting will be taken out of the system&apos;s stores.</source>
        <translation>1 件の権限・パスワード・設定をシステムの保管場所から取り除きます。</translation>
    </message>
    <message>
        <source>%1 permissions, passwords or settings will be taken out of the system&apos;s stores.</source>
        <translation>%1 件の権限・パスワード・設定をシステムの保管場所から取り除きます。</translation>
    </message>
    <message>
        <source>1 command will be run as the administrator.</source>
        <translation>1 件のコマンドを管理者として実行します。</translation>
    </message>
    <message>
        <source>%1 commands will be run as the administrator.</source>
        <translation>%1 件のコマンドを管理者として実行します。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message>
        <source>1 item</source>
        <translation>1 項目</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 項目</translation>
    </message>
    <message>
        <source>%1 (user id %2)</source>
        <translation>%1（ユーザ ID %2）</translation>
    </message>
    <message>
        <source>user id %1</source>
        <translation>ユーザ ID %1</translation>
    </message>
    <message>
        <source>the application itself</source>
        <translation>アプリケーション本体</translation>
    </message>
    <message>
        <source>the user's own data (in %1)</source>
        <translation>ユーザ自身のデータ（%1 内）</translation>
    </message>
    <message>
        <source>a line of the maker's removal list for this application</source>
        <translation>このアプリケーション用のメーカー削除リストの 1 行</translation>
    </message>
    <message>
        <source>a folder in the home that often holds the user's own data</source>
        <translation>ユーザ自身のデータがよく置かれるホーム内のフォルダ</translation>
    </message>
    <message>
        <source>named by the product's cleanup routine (%1)</source>
        <translation>製品のクリーンアップ処理が指定（%1）</translation>
    </message>
    <message>
        <source>named by the maker's removal list: %1</source>
        <translation>メーカーの削除リストが指定: %1</translation>
    </message>
    <message>
        <source>part of Vendrel's own installation</source>
        <translation>Vendrel 自身のインストールの一部</translation>
    </message>
    <message>
        <source>runs a program of the application: %1</source>
        <translation>アプリケーションのプログラムを実行: %1</translation>
    </message>
    <message>
        <source>runs %1, inside the application</source>
        <translation>アプリケーション内の %1 を実行</translation>
    </message>
    <message>
        <source>runs %1, a helper of the application</source>
        <translation>アプリケーションのヘルパー %1 を実行</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>%1 を実行</translation>
    </message>
    <message>
        <source>a launch job of the application</source>
        <translation>アプリケーションの起動ジョブ</translation>
    </message>
    <message>
        <source>carries the identifier %1 (%2)</source>
        <translation>識別子 %1 を持つ（%2）</translation>
    </message>
    <message>
        <source>carries the identifier %1</source>
        <translation>識別子 %1 を持つ</translation>
    </message>
    <message>
        <source>named after the application "%1" in the home folder</source>
        <translation>ホームフォルダ内の、アプリケーション「%1」にちなむ名前</translation>
    </message>
    <message>
        <source>named after the application "%1"</source>
        <translation>アプリケーション「%1」にちなむ名前</translation>
    </message>
    <message>
        <source>named after the application in its maker's folder (%1)</source>
        <translation>メーカーのフォルダ内の、アプリケーションにちなむ名前（%1）</translation>
    </message>
    <message>
        <source>named with the developer's team identifier %1 (%2)</source>
        <translation>開発元のチーム識別子 %1 を含む名前（%2）</translation>
    </message>
    <message>
        <source>named with the developer's team identifier %1</source>
        <translation>開発元のチーム識別子 %1 を含む名前</translation>
    </message>
    <message>
        <source>named by the application group %1 (%2)</source>
        <translation>アプリケーショングループ %1 にちなむ名前（%2）</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier, routine, removal list or program links it to the application)</source>
        <translation>アプリケーション名だけで一致（識別子・処理・削除リスト・プログラムのいずれもアプリケーションと結び付けていません）</translation>
    </message>
    <message>
        <source>kept with its program %1, which stays: a launch job is never left without its program</source>
        <translation>残るプログラム %1 と一緒に残します。起動ジョブをプログラムなしで残すことはありません</translation>
    </message>
    <message>
        <source>kept with the launch job %1, which stays: a launch job is never left without its program</source>
        <translation>残る起動ジョブ %1 と一緒に残します。起動ジョブをプログラムなしで残すことはありません</translation>
    </message>
    <message>
        <source>its label %1 carries the identifier %2</source>
        <translation>ラベル %1 が識別子 %2 を含む</translation>
    </message>
    <message>
        <source>named with the identifier %1</source>
        <translation>識別子 %1 を含む名前</translation>
    </message>
    <message>
        <source>names %1 among its associated bundles</source>
        <translation>関連バンドルに %1 を挙げている</translation>
    </message>
    <message>
        <source>installed by package %1, which installed the application</source>
        <translation>アプリケーションをインストールしたパッケージ %1 がインストール</translation>
    </message>
    <message>
        <source>installed by package %1, installed with %2</source>
        <translation>パッケージ %1 がインストール（%2 と一緒にインストール）</translation>
    </message>
    <message>
        <source>installed by package %1</source>
        <translation>パッケージ %1 がインストール</translation>
    </message>
    <message>
        <source>also installed by package %1, which stays</source>
        <translation>残るパッケージ %1 もインストールしています</translation>
    </message>
    <message>
        <source>the program of the launch job %1</source>
        <translation>起動ジョブ %1 のプログラム</translation>
    </message>
    <message>
        <source>the receipt of package %1, forgotten once its files went</source>
        <translation>パッケージ %1 のレシート（ファイルの削除後に消去）</translation>
    </message>
    <message>
        <source>nothing else is in the folder</source>
        <translation>フォルダにはほかに何もない</translation>
    </message>
    <message>
        <source>its program %1 climbs out of its folder or runs through a link and is not followed</source>
        <translation>プログラム %1 はフォルダの外に出るかリンク経由で実行されるため、たどりません</translation>
    </message>
    <message>
        <source>a link to %1, inside the application</source>
        <translation>アプリケーション内の %1 へのリンク</translation>
    </message>
    <message>
        <source>its identifier %1 is of the application's family</source>
        <translation>識別子 %1 はアプリケーションのファミリーに属する</translation>
    </message>
    <message>
        <source>names a program inside the application</source>
        <translation>アプリケーション内のプログラムを指定</translation>
    </message>
    <message>
        <source>the system extension %1 of the application</source>
        <translation>アプリケーションのシステム拡張 %1</translation>
    </message>
    <message>
        <source>%1 holds a configuration of %2</source>
        <translation>%1 に %2 の構成がある</translation>
    </message>
    <message>
        <source>matched by %1</source>
        <translation>%1 で一致</translation>
    </message>
    <message>
        <source>to your Trash</source>
        <translation>あなたのゴミ箱へ</translation>
    </message>
    <message>
        <source>to the administrator's Trash</source>
        <translation>管理者のゴミ箱へ</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>削除済み</translation>
    </message>
    <message>
        <source>put back</source>
        <translation>元に戻した</translation>
    </message>
    <message>
        <source>The file inside that refused: %1</source>
        <translation>拒否した内部のファイル: %1</translation>
    </message>
    <message>
        <source>Install Vendrel's helper (Vendrel asks an administrator to approve it the next time it needs it), then remove the application again.</source>
        <translation>Vendrel のヘルパーをインストールしてください（次に必要になったとき Vendrel が管理者に承認を求めます）。その後、もう一度アプリケーションを削除してください。</translation>
    </message>
    <message>
        <source>The application is still installed, so nothing else was removed.</source>
        <translation>アプリケーションがまだインストールされているため、ほかには何も削除していません。</translation>
    </message>
    <message>
        <source>Quit it and remove it again.</source>
        <translation>終了してから、もう一度削除してください。</translation>
    </message>
    <message>
        <source>It is in use.</source>
        <translation>使用中です。</translation>
    </message>
    <message>
        <source>It is in use by %1.</source>
        <translation>%1 が使用中です。</translation>
    </message>
    <message>
        <source>Quit the program that uses it, then remove it again.</source>
        <translation>使用しているプログラムを終了してから、もう一度削除してください。</translation>
    </message>
    <message>
        <source>Quit %1, then remove it again.</source>
        <translation>%1 を終了してから、もう一度削除してください。</translation>
    </message>
    <message>
        <source>It is locked: its immutable flag is set.</source>
        <translation>ロックされています（変更不可フラグが設定されています）。</translation>
    </message>
    <message>
        <source>Unlock it: in Finder choose Get Info and clear Locked, or run chflags nouchg "%1" in Terminal; then remove it again.</source>
        <translation>ロックを解除してください。Finder で「情報を見る」を選んで「ロック」をオフにするか、ターミナルで chflags nouchg "%1" を実行し、その後もう一度削除してください。</translation>
    </message>
    <message>
        <source>Vendrel may not move it (permission denied).</source>
        <translation>Vendrel には移動する権限がありません（アクセス拒否）。</translation>
    </message>
    <message>
        <source>Give Vendrel Full Disk Access in System Settings &gt; Privacy &amp; Security &gt; Full Disk Access, or remove it as an administrator.</source>
        <translation>システム設定 &gt; プライバシーとセキュリティ &gt; フルディスクアクセス で Vendrel にフルディスクアクセスを許可するか、管理者として削除してください。</translation>
    </message>
    <message>
        <source>It belongs to another user: %1.</source>
        <translation>ほかのユーザのものです: %1。</translation>
    </message>
    <message>
        <source>Ask %1, or an administrator, to remove it.</source>
        <translation>%1 または管理者に削除を依頼してください。</translation>
    </message>
    <message>
        <source>It needs administrator rights, and Vendrel's helper could not be reached.</source>
        <translation>管理者権限が必要ですが、Vendrel のヘルパーに接続できませんでした。</translation>
    </message>
    <message>
        <source>Vendrel's helper did not answer in time.</source>
        <translation>Vendrel のヘルパーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>Restart your Mac so that the helper starts again, then remove the application again.</source>
        <translation>ヘルパーが再び起動するよう Mac を再起動してから、もう一度アプリケーションを削除してください。</translation>
    </message>
    <message>
        <source>Vendrel's helper refused to remove it.</source>
        <translation>Vendrel のヘルパーが削除を拒否しました。</translation>
    </message>
    <message>
        <source>Remove it as an administrator; the system log says why the helper refused.</source>
        <translation>管理者として削除してください。ヘルパーが拒否した理由はシステムログにあります。</translation>
    </message>
    <message>
        <source>The helper said: %1. Remove it as an administrator.</source>
        <translation>ヘルパーの応答: %1。管理者として削除してください。</translation>
    </message>
    <message>
        <source>Vendrel's helper does not find it among the application's items.</source>
        <translation>Vendrel のヘルパーは、これをアプリケーションの項目として見つけられません。</translation>
    </message>
    <message>
        <source>Remove it yourself if you are sure it belongs to the application.</source>
        <translation>アプリケーションのものだと確かな場合は、ご自身で削除してください。</translation>
    </message>
    <message>
        <source>It is in a protected place (%1).</source>
        <translation>保護された場所にあります（%1）。</translation>
    </message>
    <message>
        <source>Vendrel never removes it; the system or another program needs it.</source>
        <translation>Vendrel はこれを削除しません。システムまたはほかのプログラムが必要としています。</translation>
    </message>
    <message>
        <source>The system keeps it until you remove it in System Settings.</source>
        <translation>システム設定で削除するまで、システムが保持します。</translation>
    </message>
    <message>
        <source>Remove it in System Settings.</source>
        <translation>システム設定で削除してください。</translation>
    </message>
    <message>
        <source>It stays with %1, which stays.</source>
        <translation>残る %1 と一緒に残ります。</translation>
    </message>
    <message>
        <source>Check both in the plan to remove them together, or keep both.</source>
        <translation>両方を一緒に削除するには計画で両方にチェックを入れてください。または両方を残してください。</translation>
    </message>
    <message>
        <source>It could not be moved.</source>
        <translation>移動できませんでした。</translation>
    </message>
    <message>
        <source>It could not be moved: %1.</source>
        <translation>移動できませんでした: %1。</translation>
    </message>
    <message>
        <source>Check the file's permissions and the disk, then remove it again.</source>
        <translation>ファイルのアクセス権とディスクを確認してから、もう一度削除してください。</translation>
    </message>
    <message>
        <source>It is still there.</source>
        <translation>まだ残っています。</translation>
    </message>
    <message>
        <source>Remove it again, or move it to the Trash yourself.</source>
        <translation>もう一度削除するか、ご自身でゴミ箱に移動してください。</translation>
    </message>
    <message>
        <source>the launch job %1 (%2)</source>
        <translation>起動ジョブ %1（%2）</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1（プロセス %2）</translation>
    </message>
    <message>
        <source>%1 has been successfully removed.</source>
        <translation>%1 を削除しました。</translation>
    </message>
    <message>
        <source>%1 was removed, but some of it is still running.</source>
        <translation>%1 を削除しましたが、一部がまだ実行中です。</translation>
    </message>
    <message>
        <source>%1 was removed, but 1 item of it is still there and some of it is still running.</source>
        <translation>%1 を削除しましたが、1 項目が残っていて、一部がまだ実行中です。</translation>
    </message>
    <message>
        <source>%1 was removed, but 1 item of it is still there.</source>
        <translation>%1 を削除しましたが、1 項目が残っています。</translation>
    </message>
    <message>
        <source>%1 was removed, but %2 items of it are still there and some of it is still running.</source>
        <translation>%1 を削除しましたが、%2 項目が残っていて、一部がまだ実行中です。</translation>
    </message>
    <message>
        <source>%1 was removed, but %2 items of it are still there.</source>
        <translation>%1 を削除しましたが、%2 項目が残っています。</translation>
    </message>
    <message>
        <source>%1 to your Trash</source>
        <translation>%1 件をあなたのゴミ箱へ</translation>
    </message>
    <message>
        <source>%1 to the administrator's Trash</source>
        <translation>%1 件を管理者のゴミ箱へ</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 件を削除</translation>
    </message>
    <message>
        <source>Besides the application, %1 (%2) went: %3.</source>
        <translation>アプリケーションのほかに %1（%2）を削除しました: %3。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Altogether %1 folders and %2 files were deleted, freed %3 space.</source>
        <translation>合計 %1 個のフォルダと %2 個のファイルを削除し、%3 を解放しました。</translation>
    </message>
    <message>
        <source>Note: If you find the relevant processes of %1 still running after removal, please restart macOS. The relevant processes of %1 will be removed automatically after the restart.</source>
        <translation>注意: 削除後も %1 の関連プロセスが実行中の場合は、macOS を再起動してください。再起動後、%1 の関連プロセスは自動的になくなります。</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>It is still at %1. Nothing else was removed. Quit it if it is running, make sure Vendrel's helper is installed, and try again.</source>
        <translation>まだ %1 にあります。ほかには何も削除していません。実行中なら終了し、Vendrel のヘルパーがインストールされていることを確かめて、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Analyzing in the 1nd stage...</source>
        <translation>分析中（段階 1/3）…</translation>
    </message>
    <message>
        <source>Analyzing in the 2nd stage...</source>
        <translation>分析中（段階 2/3）…</translation>
    </message>
    <message>
        <source>Analyzing in the 3nd stage...</source>
        <translation>分析中（段階 3/3）…</translation>
    </message>
    <message>
        <source>The removal database is being loaded...</source>
        <translation>削除データベースを読み込んでいます…</translation>
    </message>
    <message>
        <source>Folders: %1  Files: %2</source>
        <translation>フォルダ: %1  ファイル: %2</translation>
    </message>
    <message>
        <source>Folders: %1   Files: %2   Size: %3</source>
        <translation>フォルダ: %1   ファイル: %2   サイズ: %3</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>uninstall difficulty</comment>
        <translation>簡単</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>uninstall difficulty</comment>
        <translation>普通</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>uninstall difficulty</comment>
        <translation>難しい</translation>
    </message>
    <message>
        <source>Diffcult</source>
        <comment>uninstall difficulty</comment>
        <translation>非常に難しい</translation>
    </message>
    <message>
        <source>Uninstall Difficulty: %1(%2)</source>
        <translation>アンインストールの難しさ: %1（%2）</translation>
    </message>
    <message>
        <source>; </source>
        <translation>、</translation>
    </message>
    <message>
        <source>bundle in the Trash</source>
        <translation>ゴミ箱内のバンドル</translation>
    </message>
    <message>
        <source>container metadata</source>
        <translation>コンテナのメタデータ</translation>
    </message>
    <message>
        <source>launch job without its program</source>
        <translation>プログラムのない起動ジョブ</translation>
    </message>
    <message>
        <source>identifier in several places</source>
        <translation>複数の場所にある識別子</translation>
    </message>
    <message>
        <source>package receipt</source>
        <translation>パッケージのレシート</translation>
    </message>
    <message>
        <source>A launch job of the application is still installed.</source>
        <translation>アプリケーションの launchd ジョブがまだインストールされています。</translation>
    </message>
    <message>
        <source>Unload it (&quot;sudo launchctl bootout system %1&quot; for a daemon, &quot;launchctl bootout gui/$(id -u) %1&quot; for an agent), then move it and the program it runs to the Trash.</source>
        <translation>アンロードしてから（デーモンは「sudo launchctl bootout system %1」、エージェントは「launchctl bootout gui/$(id -u) %1」）、ジョブと実行するプログラムをゴミ箱に入れてください。</translation>
    </message>
    <message>
        <source>The launch job %1 is still loaded.</source>
        <translation>launchd ジョブ %1 はまだ読み込まれています。</translation>
    </message>
    <message>
        <source>Unload it with &quot;sudo launchctl remove %1&quot;, or restart your Mac.</source>
        <translation>「sudo launchctl remove %1」でアンロードするか、Mac を再起動してください。</translation>
    </message>
    <message>
        <source>A privileged helper of the application is still installed.</source>
        <translation>アプリケーションの特権ヘルパーがまだインストールされています。</translation>
    </message>
    <message>
        <source>Move it to the Trash as an administrator once no launch job runs it.</source>
        <translation>launchd ジョブが実行していないことを確認してから、管理者としてゴミ箱に入れてください。</translation>
    </message>
    <message>
        <source>A kernel extension of the application is still installed.</source>
        <translation>アプリケーションのカーネル拡張がまだインストールされています。</translation>
    </message>
    <message>
        <source>Move it to the Trash as an administrator, then restart your Mac.</source>
        <translation>管理者としてゴミ箱に入れてから、Mac を再起動してください。</translation>
    </message>
    <message>
        <source>A system extension of the application is still active.</source>
        <translation>アプリケーションのシステム拡張がまだ有効です。</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off, then restart your Mac.</source>
        <translation>システム設定 &gt; 一般 &gt; ログイン項目と機能拡張 &gt; 機能拡張 を開いてオフにし、Mac を再起動してください。</translation>
    </message>
    <message>
        <source>An input method of the application is still installed.</source>
        <translation>アプリケーションの入力メソッドがまだインストールされています。</translation>
    </message>
    <message>
        <source>Remove it from System Settings &gt; Keyboard &gt; Input Sources, then move it to the Trash.</source>
        <translation>システム設定 &gt; キーボード &gt; 入力ソース から削除してから、ゴミ箱に入れてください。</translation>
    </message>
    <message>
        <source>A command-line link into the removed application is still there.</source>
        <translation>削除したアプリケーションを指すコマンドライン用リンクがまだ残っています。</translation>
    </message>
    <message>
        <source>Delete the link (&quot;rm %1&quot;); it runs nothing any more.</source>
        <translation>リンクを削除してください（「rm %1」）。もう何も実行しません。</translation>
    </message>
    <message>
        <source>Remove it yourself.</source>
        <translation>ご自身で削除してください。</translation>
    </message>
    <message>
        <source>removed, kept for restore</source>
        <translation>削除済み（復元用に保存）</translation>
    </message>
    <message>
        <source>the folder macOS gives the application by its name &quot;%1&quot; in %2</source>
        <translation>macOS が %2 にアプリケーション名「%1」で用意するフォルダ</translation>
    </message>
    <message>
        <source>the file named after the application &quot;%1&quot; in %2</source>
        <translation>%2 にあるアプリケーション「%1」にちなむ名前のファイル</translation>
    </message>
    <message>
        <source>%1 carries the maker's identifier prefix %2 (of %3; no other installed application's identifier begins with it)</source>
        <translation>%1 にメーカーの識別子プレフィックス %2 が含まれる（%3 のもの。ほかにインストールされているアプリケーションで、この識別子で始まるものはない）</translation>
    </message>
    <message>
        <source>its label %1</source>
        <translation>ラベル %1</translation>
    </message>
    <message>
        <source>its name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>its identifier %1</source>
        <translation>識別子 %1</translation>
    </message>
    <message>
        <source>its extension id %1, by its domain,</source>
        <translation>拡張機能 ID %1 のドメイン</translation>
    </message>
    <message>
        <source>the privileged helper's name</source>
        <translation>特権ヘルパーの名前</translation>
    </message>
    <message>
        <source>%1 holds a configuration that</source>
        <translation>%1 内の構成</translation>
    </message>
    <message>
        <source>%1 names what</source>
        <translation>%1 が指すもの</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier or program links it to the application)</source>
        <translation>アプリケーション名だけで一致（識別子やプログラムによるアプリケーションとの結び付きはない）</translation>
    </message>
    <message>
        <source>matched by the application's name alone (no identifier links it to the application)</source>
        <translation>アプリケーション名だけで一致（識別子によるアプリケーションとの結び付きはない）</translation>
    </message>
    <message>
        <source>installed by package %1, named with the identifier %2</source>
        <translation>パッケージ %1 がインストール（識別子 %2 を含む名前）</translation>
    </message>
    <message>
        <source>the system extension %1</source>
        <translation>システム拡張 %1</translation>
    </message>
    <message>
        <source>a Safari extension named exactly like the application</source>
        <translation>アプリケーションとまったく同じ名前の Safari 拡張機能</translation>
    </message>
    <message>
        <source>its "external_crx" lies inside the application</source>
        <translation>その「external_crx」がアプリケーション内にある</translation>
    </message>
    <message>
        <source>names the identifier %1</source>
        <translation>識別子 %1 を指定</translation>
    </message>
    <message>
        <source>its extension id %1 carries the identifier %2</source>
        <translation>拡張機能 ID %1 に識別子 %2 が含まれる</translation>
    </message>
    <message>
        <source>its extension id %1 names the application's domain</source>
        <translation>拡張機能 ID %1 がアプリケーションのドメインを指す</translation>
    </message>
    <message>
        <source>points Firefox to an extension inside the application</source>
        <translation>アプリケーション内の拡張機能を Firefox に読み込ませる</translation>
    </message>
    <message>
        <source>a privileged helper named with the identifier %1</source>
        <translation>識別子 %1 を含む名前の特権ヘルパー</translation>
    </message>
    <message>
        <source>%1 names the team %2</source>
        <translation>%1 がチーム %2 を指定</translation>
    </message>
    <message>
        <source>%1 names %2</source>
        <translation>%1 が %2 を指定</translation>
    </message>
    <message>
        <source>%1 lists %2</source>
        <translation>%1 に %2 が登録されている</translation>
    </message>
    <message>
        <source>installed by a package whose application is gone</source>
        <translation>アプリケーションがすでにないパッケージがインストール</translation>
    </message>
    <message>
        <source>its container's metadata names %1</source>
        <translation>コンテナのメタデータが %1 を指す</translation>
    </message>
    <message>
        <source>a launch job whose program is gone: %1</source>
        <translation>プログラムがすでにない起動ジョブ: %1</translation>
    </message>
    <message>
        <source>it belongs to the installed application %1</source>
        <translation>インストールされているアプリケーション %1 のもの</translation>
    </message>
    <message>
        <source>it shared with the installed application %1</source>
        <translation>インストールされているアプリケーション %1 と共有</translation>
    </message>
    <message>
        <source>it holds %1, which stays: %2</source>
        <translation>残る %1 を含んでいる: %2</translation>
    </message>
    <message>
        <source>%1: removing the job alone would leave it half removed</source>
        <translation>%1。ジョブだけを削除すると中途半端に残ります</translation>
    </message>
    <message>
        <source>its program %1 is part of %2, which stays</source>
        <translation>プログラム %1 は残る %2 の一部</translation>
    </message>
    <message>
        <source>its program %1 is a protected place (%2)</source>
        <translation>プログラム %1 は保護された場所（%2）</translation>
    </message>
    <message>
        <source>its program %1 is also installed by package %2</source>
        <translation>プログラム %1 はパッケージ %2 もインストールしている</translation>
    </message>
    <message>
        <source>its program %1 is also run by the launch job %2 (%3), which stays: job and program stay together</source>
        <translation>プログラム %1 は残る起動ジョブ %2（%3）も実行している。ジョブとプログラムは一緒に残ります</translation>
    </message>
    <message>
        <source>also run by the launch job %1 (%2), which stays</source>
        <translation>残る起動ジョブ %1（%2）も実行している</translation>
    </message>
    <message>
        <source>the launch job %1 (%2) runs it and stays</source>
        <translation>起動ジョブ %1（%2）が実行していて、残ります</translation>
    </message>
    <message>
        <source>a saved password is the user's: it goes only when you check it</source>
        <translation>保存されたパスワードはユーザのものです。チェックしたときだけ削除されます</translation>
    </message>
    <message>
        <source>left alone: %1 (%2)</source>
        <translation>そのままにします: %1（%2）</translation>
    </message>
    <message>
        <source>the application may have entries in it</source>
        <translation>アプリケーションの項目が含まれている可能性がある</translation>
    </message>
    <message>
        <source>denied</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>allowed</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>制限付き</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>未決定</translation>
    </message>
    <message>
        <source>the client is the application's bundle</source>
        <translation>クライアントはアプリケーションのバンドル</translation>
    </message>
    <message>
        <source>the client is a program inside the bundle</source>
        <translation>クライアントはバンドル内のプログラム</translation>
    </message>
    <message>
        <source>the client %1 is %2</source>
        <translation>クライアント %1: %2</translation>
    </message>
    <message>
        <source>its %1 is %2 %3</source>
        <translation>「%1」が %2 %3</translation>
    </message>
    <message>
        <source>its %1 names %2, %3</source>
        <translation>「%1」が %2 を指す（%3）</translation>
    </message>
    <message>
        <source>service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>access group</source>
        <translation>アクセスグループ</translation>
    </message>
    <message>
        <source>it opens the application</source>
        <translation>アプリケーションを開く</translation>
    </message>
    <message>
        <source>it points into the application's bundle</source>
        <translation>アプリケーションのバンドル内を指す</translation>
    </message>
    <message>
        <source>the application's bundle identifier</source>
        <translation>アプリケーションのバンドル識別子</translation>
    </message>
    <message>
        <source>team identifier in its signature</source>
        <translation>署名内のチーム識別子</translation>
    </message>
    <message>
        <source>application group in its signature</source>
        <translation>署名内のアプリケーショングループ</translation>
    </message>
    <message>
        <source>application group in the signature of its %1</source>
        <translation>%1の署名内のアプリケーショングループ</translation>
    </message>
    <message>
        <source>identifier of its %1</source>
        <translation>%1の識別子</translation>
    </message>
    <message>
        <source>login item</source>
        <translation>ログイン項目</translation>
    </message>
    <message>
        <source>plug-in</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>XPC service</source>
        <translation>XPC サービス</translation>
    </message>
    <message>
        <source>helper</source>
        <translation>ヘルパー</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>見つからない</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>ほかのユーザの所有</translation>
    </message>
    <message>
        <source>locked by another program</source>
        <translation>ほかのプログラムがロック中</translation>
    </message>
    <message>
        <source>not a readable privacy database</source>
        <translation>読み取れるプライバシーデータベースではない</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>読み取れなかった</translation>
    </message>
    <message>
        <source>not a property list that can be read</source>
        <translation>読み取れるプロパティリストではない</translation>
    </message>
    <message>
        <source>privacy permission for all users: %1, %2</source>
        <translation>全ユーザのプライバシー許可: %1、%2</translation>
    </message>
    <message>
        <source>privacy permission: %1, %2</source>
        <translation>プライバシー許可: %1、%2</translation>
    </message>
    <message>
        <source>privacy permissions for all users</source>
        <translation>全ユーザのプライバシー許可</translation>
    </message>
    <message>
        <source>privacy permissions</source>
        <translation>プライバシー許可</translation>
    </message>
    <message>
        <source>saved internet password: %1, account %2</source>
        <translation>保存されたインターネットパスワード: %1、アカウント %2</translation>
    </message>
    <message>
        <source>saved password: %1, account %2</source>
        <translation>保存されたパスワード: %1、アカウント %2</translation>
    </message>
    <message>
        <source>saved passwords: keychain</source>
        <translation>保存されたパスワード: キーチェーン</translation>
    </message>
    <message>
        <source>notification settings: %1</source>
        <translation>通知設定: %1</translation>
    </message>
    <message>
        <source>notification settings</source>
        <translation>通知設定</translation>
    </message>
    <message>
        <source>Dock tile: %1</source>
        <translation>Dock の項目: %1</translation>
    </message>
    <message>
        <source>Dock tile (other): %1</source>
        <translation>Dock の項目（フォルダと書類）: %1</translation>
    </message>
    <message>
        <source>network extension configuration of %1</source>
        <translation>%1 のネットワーク拡張の構成</translation>
    </message>
    <message>
        <source>configuration profile %1 naming the team %2</source>
        <translation>チーム %2 を指定する構成プロファイル %1</translation>
    </message>
    <message>
        <source>configuration profile %1 naming %2</source>
        <translation>%2 を指定する構成プロファイル %1</translation>
    </message>
    <message>
        <source>login item %1</source>
        <translation>ログイン項目 %1</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>オートメーション</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>デベロッパツール</translation>
    </message>
    <message>
        <source>Files and Folders</source>
        <translation>ファイルとフォルダ</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>入力監視</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>位置情報サービス</translation>
    </message>
    <message>
        <source>Media and Apple Music</source>
        <translation>メディアと Apple Music</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Accessibility (events)</source>
        <translation>アクセシビリティ（イベント）</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>音声認識</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>フルディスクアクセス</translation>
    </message>
    <message>
        <source>App Management</source>
        <translation>App の管理</translation>
    </message>
    <message>
        <source>Desktop Folder</source>
        <translation>デスクトップフォルダ</translation>
    </message>
    <message>
        <source>Documents Folder</source>
        <translation>書類フォルダ</translation>
    </message>
    <message>
        <source>Downloads Folder</source>
        <translation>ダウンロードフォルダ</translation>
    </message>
    <message>
        <source>Network Volumes</source>
        <translation>ネットワークボリューム</translation>
    </message>
    <message>
        <source>Removable Volumes</source>
        <translation>リムーバブルボリューム</translation>
    </message>
    <message>
        <source>A kernel extension stays loaded until the Mac restarts: restart after the removal (or unload it first with "sudo kmutil unload -b %1").</source>
        <translation>カーネル拡張は Mac を再起動するまで読み込まれたままです。削除後に再起動してください（先に "sudo kmutil unload -b %1" で取り外すこともできます）。</translation>
    </message>
    <message>
        <source>The system removes an activated system extension, not the Finder: run "systemextensionsctl uninstall &lt;team&gt; %1" (or open System Settings &gt; General &gt; Login Items &amp; Extensions &gt; Extensions and turn it off), then restart.</source>
        <translation>有効になっているシステム拡張は Finder ではなくシステムが削除します。"systemextensionsctl uninstall &lt;team&gt; %1" を実行し（または「システム設定」&gt;「一般」&gt;「ログイン項目と機能拡張」&gt;「機能拡張」でオフにして）、再起動してください。</translation>
    </message>
    <message>
        <source>Open System Settings &gt; Network &gt; VPN &amp; Filters (or VPN), select the application's configuration and click Remove (-).</source>
        <translation>「システム設定」&gt;「ネットワーク」&gt;「VPN とフィルタ」（または「VPN」）を開き、アプリケーションの構成を選択して削除（-）をクリックしてください。</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Device Management (Profiles), select the profile "%1" and click Remove (-); or find its identifier with "sudo profiles list" and run "sudo profiles remove -identifier &lt;identifier&gt;".</source>
        <translation>「システム設定」&gt;「一般」&gt;「デバイス管理」（プロファイル）を開き、プロファイル "%1" を選択して削除（-）をクリックしてください。または "sudo profiles list" で識別子を調べ、"sudo profiles remove -identifier &lt;identifier&gt;" を実行してください。</translation>
    </message>
    <message>
        <source>Open System Settings &gt; General &gt; Login Items, select %1 under "Open at Login" or "Allow in the Background" and click Remove (-).</source>
        <translation>「システム設定」&gt;「一般」&gt;「ログイン項目」を開き、「ログイン時に開く」または「バックグラウンドでの実行を許可」で %1 を選択して削除（-）をクリックしてください。</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>絶対パスではない</translation>
    </message>
    <message>
        <source>the path holds a NUL character</source>
        <translation>パスに NUL 文字が含まれている</translation>
    </message>
    <message>
        <source>the path has an empty component</source>
        <translation>パスに空の要素がある</translation>
    </message>
    <message>
        <source>the path has a "." or ".." component</source>
        <translation>パスに "." または ".." の要素がある</translation>
    </message>
    <message>
        <source>the volume's root</source>
        <translation>ボリュームのルート</translation>
    </message>
    <message>
        <source>a top-level folder of the volume</source>
        <translation>ボリュームの最上位フォルダ</translation>
    </message>
    <message>
        <source>a system folder</source>
        <translation>システムフォルダ</translation>
    </message>
    <message>
        <source>a Library folder</source>
        <translation>Library フォルダ</translation>
    </message>
    <message>
        <source>a shared Library folder</source>
        <translation>Library 内の共有フォルダ</translation>
    </message>
    <message>
        <source>a home folder or /Users/Shared</source>
        <translation>ホームフォルダまたは /Users/Shared</translation>
    </message>
    <message>
        <source>a standard folder of a home folder</source>
        <translation>ホームフォルダの標準フォルダ</translation>
    </message>
    <message>
        <source>a standard folder of root's home folder</source>
        <translation>root のホームフォルダの標準フォルダ</translation>
    </message>
    <message>
        <source>the home folder</source>
        <translation>ホームフォルダ</translation>
    </message>
    <message>
        <source>a standard folder of the home folder</source>
        <translation>ホームフォルダの標準フォルダ</translation>
    </message>
    <message>
        <source>outside what the requesting user may remove (an administrator may)</source>
        <translation>依頼したユーザが削除できる範囲外（管理者なら削除できる）</translation>
    </message>
    <message>
        <source>a parent folder is a symbolic link: %1</source>
        <translation>親フォルダがシンボリックリンク: %1</translation>
    </message>
    <message>
        <source>lies in another user's home folder</source>
        <translation>ほかのユーザのホームフォルダにある</translation>
    </message>
    <message>
        <source>lies outside the places a removal may touch</source>
        <translation>削除で触れてよい場所の外にある</translation>
    </message>
    <message>
        <source>not a Trash folder</source>
        <translation>ゴミ箱フォルダではない</translation>
    </message>
    <message>
        <source>a parent folder cannot be opened without following links</source>
        <translation>リンクをたどらずに親フォルダを開けない</translation>
    </message>
    <message>
        <source>already in the Trash</source>
        <translation>すでにゴミ箱にある</translation>
    </message>
    <message>
        <source>the Trash cannot be opened</source>
        <translation>ゴミ箱を開けない</translation>
    </message>
    <message>
        <source>the item could not be copied to the Trash</source>
        <translation>項目をゴミ箱にコピーできなかった</translation>
    </message>
    <message>
        <source>the item could not be removed from its place</source>
        <translation>項目を元の場所から取り除けなかった</translation>
    </message>
    <message>
        <source>no free name in the Trash</source>
        <translation>ゴミ箱に空いている名前がない</translation>
    </message>
    <message>
        <source>the record for restore could not be written</source>
        <translation>復元用の記録を書き込めなかった</translation>
    </message>
    <message>
        <source>tccutil could not be started</source>
        <translation>tccutil を起動できなかった</translation>
    </message>
    <message>
        <source>the privacy database: %1</source>
        <translation>プライバシーデータベース: %1</translation>
    </message>
    <message>
        <source>tccutil did not reset it (exit status %1)</source>
        <translation>tccutil がリセットしなかった（終了ステータス %1）</translation>
    </message>
    <message>
        <source>the keychain could not be read</source>
        <translation>キーチェーンを読み取れなかった</translation>
    </message>
    <message>
        <source>security could not be started</source>
        <translation>security を起動できなかった</translation>
    </message>
    <message>
        <source>security did not delete it (exit status %1)</source>
        <translation>security が削除しなかった（終了ステータス %1）</translation>
    </message>
    <message>
        <source>the property list cannot be read</source>
        <translation>プロパティリストを読み取れない</translation>
    </message>
    <message>
        <source>the property list could not be written</source>
        <translation>プロパティリストを書き込めなかった</translation>
    </message>
    <message>
        <source>"%1" lies in %2, which only root writes</source>
        <translation>「%1」は root だけが書き込める %2 にある</translation>
    </message>
    <message>
        <source>"%1" %2</source>
        <translation>「%1」は%2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>「%1」: %2</translation>
    </message>
    <message>
        <source>the file access of user %1 cannot be taken</source>
        <translation>ユーザ %1 のファイルアクセス権を使えない</translation>
    </message>
    <message>
        <source>in the Trash without its put-back record</source>
        <translation>戻す場所の記録がないままゴミ箱にある</translation>
    </message>
    <message>
        <source>not found in the Trash</source>
        <translation>ゴミ箱に見つからない</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>もうゴミ箱にない</translation>
    </message>
    <message>
        <source>moved by the daemon as it was cut short: only root can look for it in root's Trash</source>
        <translation>中断時にデーモンが移動した。root のゴミ箱を探せるのは root だけ</translation>
    </message>
    <message>
        <source>not found in root's Trash</source>
        <translation>root のゴミ箱に見つからない</translation>
    </message>
    <message>
        <source>no longer in root's Trash</source>
        <translation>もう root のゴミ箱にない</translation>
    </message>
    <message>
        <source>the record's item does not lie in a Trash</source>
        <translation>記録の項目がゴミ箱にない</translation>
    </message>
    <message>
        <source>the original folder may not be written</source>
        <translation>元のフォルダに書き込めない</translation>
    </message>
    <message>
        <source>the original folder cannot be reached without following links</source>
        <translation>リンクをたどらずに元のフォルダに到達できない</translation>
    </message>
    <message>
        <source>the original folder cannot be opened without following links</source>
        <translation>リンクをたどらずに元のフォルダを開けない</translation>
    </message>
    <message>
        <source>something already exists at the original place</source>
        <translation>元の場所にすでに何かがある</translation>
    </message>
    <message>
        <source>the record cannot be read</source>
        <translation>記録を読み取れない</translation>
    </message>
    <message>
        <source>an entry of the record cannot be read</source>
        <translation>記録の項目を読み取れない</translation>
    </message>
    <message>
        <source>the record names another database</source>
        <translation>記録が別のデータベースを指している</translation>
    </message>
    <message>
        <source>the record names another keychain</source>
        <translation>記録が別のキーチェーンを指している</translation>
    </message>
    <message>
        <source>the keychain is left alone: %1</source>
        <translation>キーチェーンはそのままにします: %1</translation>
    </message>
    <message>
        <source>the record names another file</source>
        <translation>記録が別のファイルを指している</translation>
    </message>
    <message>
        <source>the property list cannot be read; it is left as it is</source>
        <translation>プロパティリストを読み取れないため、そのままにします</translation>
    </message>
    <message>
        <source>the property list is not shaped as expected</source>
        <translation>プロパティリストの形が想定と違う</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>search of the usual places</source>
        <translation>通常の場所の検索</translation>
    </message>
    <message>
        <source>search of the launch jobs by their program</source>
        <translation>プログラムによる起動ジョブの検索</translation>
    </message>
    <message>
        <source>the product's cleanup routine %1</source>
        <translation>製品のクリーンアップルーチン %1</translation>
    </message>
    <message>
        <source>the maker's removal list: %1</source>
        <translation>メーカーの削除リスト: %1</translation>
    </message>
    <message>
        <source>the leftover finder, by %1</source>
        <translation>残存物の検索（%1 による）</translation>
    </message>
    <message>
        <source>the reset's search, by %1</source>
        <translation>リセットの検索（%1 による）</translation>
    </message>
    <message>
        <source>package %1</source>
        <translation>パッケージ %1</translation>
    </message>
    <message>
        <source>the application's bundle</source>
        <translation>アプリケーションのバンドル</translation>
    </message>
    <message>
        <source>Vendrel's own removal</source>
        <translation>Vendrel 自身の削除</translation>
    </message>
    <message>
        <source>the search for removed applications</source>
        <translation>削除済みアプリケーションの検索</translation>
    </message>
    <message>
        <source>the stores the system shares</source>
        <translation>システムの共有ストア</translation>
    </message>
    <message>
        <source>launch job</source>
        <translation>起動ジョブ</translation>
    </message>
    <message>
        <source>program of a launch job</source>
        <translation>起動ジョブのプログラム</translation>
    </message>
    <message>
        <source>command-line link</source>
        <translation>コマンドラインのリンク</translation>
    </message>
    <message>
        <source>kernel extension</source>
        <translation>カーネル拡張</translation>
    </message>
    <message>
        <source>browser extension</source>
        <translation>ブラウザ拡張機能</translation>
    </message>
    <message>
        <source>browser manifest</source>
        <translation>ブラウザのマニフェスト</translation>
    </message>
    <message>
        <source>privileged helper</source>
        <translation>特権ヘルパー</translation>
    </message>
    <message>
        <source>system extension</source>
        <translation>システム拡張</translation>
    </message>
    <message>
        <source>network extension</source>
        <translation>ネットワーク拡張</translation>
    </message>
    <message>
        <source>configuration profile</source>
        <translation>構成プロファイル</translation>
    </message>
    <message>
        <source>login items</source>
        <translation>ログイン項目</translation>
    </message>
    <message>
        <source>launch daemons</source>
        <translation>起動デーモン</translation>
    </message>
    <message>
        <source>launch agents</source>
        <translation>起動エージェント</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>receipts</source>
        <translation>レシート</translation>
    </message>
    <message>
        <source>caches</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>extensions</source>
        <translation>拡張機能</translation>
    </message>
    <message>
        <source>cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>saved state</source>
        <translation>保存された状態</translation>
    </message>
    <message>
        <source>containers</source>
        <translation>コンテナ</translation>
    </message>
    <message>
        <source>group containers</source>
        <translation>グループコンテナ</translation>
    </message>
    <message>
        <source>logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>recent documents</source>
        <translation>最近使った書類</translation>
    </message>
    <message>
        <source>temporary folders</source>
        <translation>一時フォルダ</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>識別子</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>own folder</source>
        <translation>専用フォルダ</translation>
    </message>
    <message>
        <source>maker's folder</source>
        <translation>メーカーのフォルダ</translation>
    </message>
    <message>
        <source>team identifier</source>
        <translation>チーム識別子</translation>
    </message>
    <message>
        <source>program path</source>
        <translation>プログラムのパス</translation>
    </message>
    <message>
        <source>application group</source>
        <translation>アプリケーショングループ</translation>
    </message>
    <message>
        <source>dot-folder</source>
        <translation>ドットフォルダ</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Commands run as root</source>
        <translation>root として実行するコマンド</translation>
    </message>
    <message>
        <source>System settings</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>1 permission, password or setting was taken out of the system&apos;s stores.</source>
        <translation>1 件の権限・パスワード・設定をシステムの保管場所から取り除きました。</translation>
    </message>
    <message>
        <source>%1 permissions, passwords or settings were taken out of the system&apos;s stores.</source>
        <translation>%1 件の権限・パスワード・設定をシステムの保管場所から取り除きました。</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Its settings, caches and support files go to the Trash; the application, its installer's records and its background jobs stay. What only its name links to it is for you to check. History can put everything back.</source>
        <translation>設定、キャッシュ、サポートファイルはゴミ箱に移動します。アプリケーション本体、インストーラの記録、バックグラウンドジョブは残ります。名前だけで結び付く項目は、ご自身でチェックしてください。履歴からすべて元に戻せます。</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Why it is listed</source>
        <translation>表示される理由</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>%1 をリセット</translation>
    </message>
    <message>
        <source>Listing %1's data…</source>
        <translation>%1 のデータを一覧にしています…</translation>
    </message>
    <message>
        <source>%1 — unchecked: %2</source>
        <translation>%1 — 未チェック：%2</translation>
    </message>
    <message>
        <source>%1 keeps no data Vendrel can find: there is nothing to reset.</source>
        <translation>%1 には Vendrel が見つけられるデータがありません。リセットするものはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) checked (%1). The application stays at %2.</source>
        <translation>
            <numerusform>%n 個の項目をチェック済み（%1）。アプリケーションは %2 に残ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is checked.</source>
        <translation>何もチェックされていません。</translation>
    </message>
    <message>
        <source>%1 is running. Quit it, then reset it.</source>
        <translation>%1 は実行中です。終了してからリセットしてください。</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>リセットしています…</translation>
    </message>
    <message numerus="yes">
        <source>%1 was reset: %n item(s) went to the Trash.</source>
        <translation>
            <numerusform>%1 をリセットしました：%n 個の項目をゴミ箱に移動しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are still there.</source>
        <translation>
            <numerusform>%n 個の項目がまだ残っています。</numerusform>
        </translation>
    </message>
    <message>
        <source>History puts them back.</source>
        <translation>履歴から元に戻せます。</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Why it stayed</source>
        <translation>残った理由</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>対処方法</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Put the application and everything that went with it back where it was</source>
        <translation>アプリケーションと一緒に削除したものをすべて元の場所に戻します</translation>
    </message>
</context>
<context>
    <name>ReviewsDialog</name>
    <message>
        <source>Reviews</source>
        <translation>レビュー</translation>
    </message>
    <message>
        <source>Tell us what you think of Vendrel</source>
        <translation>Vendrel のご感想をお聞かせください</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>optional, for an answer</source>
        <translation>任意 (返信用)</translation>
    </message>
    <message>
        <source>Your review</source>
        <translation>レビュー</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SelfRemovalDialog</name>
    <message>
        <source>Remove Vendrel</source>
        <translation>Vendrel を削除</translation>
    </message>
    <message>
        <source>Remove Vendrel and its helper?</source>
        <translation>Vendrel とヘルパーを削除しますか?</translation>
    </message>
    <message>
        <source>Vendrel and its removal helper will be removed from this Mac, and Vendrel quits.</source>
        <translation>Vendrel と削除ヘルパーをこの Mac から削除し、Vendrel を終了します。</translation>
    </message>
    <message>
        <source>Keep Using Vendrel</source>
        <translation>Vendrel を使い続ける</translation>
    </message>
</context>
<context>
    <name>StandardButtons</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TrashNotice</name>
    <message>
        <source>Show Leftovers…</source>
        <translation>残りを表示…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message numerus="yes">
        <source>%1 was moved to the Trash, but %n of its item(s) (%2) stayed behind.</source>
        <translation>
            <numerusform>%1 はゴミ箱に移されましたが、%n 個の項目（%2）が残っています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UntrustedAppsDialog</name>
    <message>
        <source>Untrusted applications</source>
        <translation>信頼できないアプリケーション</translation>
    </message>
    <message>
        <source>Untrusted applications are installed</source>
        <translation>信頼できないアプリケーションがインストールされています</translation>
    </message>
    <message>
        <source>These applications are on the list of programs known to be unwanted. Select one in the list and remove it like any other.</source>
        <translation>これらのアプリケーションは不要なプログラムの一覧に載っています。一覧で選び、ほかと同じように削除してください。</translation>
    </message>
</context>
</TS>